#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/IOfflineExperienceService.h"
#include "contracts/progression/offline/IOfflineXPPresenter.h"

namespace Navigation {
class StackNavigator;
}

namespace Game::Services::OfflineExperience {

// Offers the experience earned while away on the offline screen, when there is a point of it to claim and
// a level it could still raise; otherwise it reports the offer closed at once.
class OfflineXPPresenter final : public IOfflineXPPresenter {
public:
    void Inject(engine::Injector& in);
    void Present() override;

private:
    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
    std::shared_ptr<Experience::IOfflineExperienceService> _offlineExperienceService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Experience::IExperienceService> _experienceService;
};

}  // namespace Game::Services::OfflineExperience
