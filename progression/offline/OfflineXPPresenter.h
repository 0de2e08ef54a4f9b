#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "pet/experience/IOfflineExperienceService.h"
#include "contracts/progression/offline/IOfflineXPPresenter.h"

namespace Game::Services::OfflineExperience {

// Offers the experience earned while away. There is no offline-experience screen yet, so presenting
// only reports it closed.
class OfflineXPPresenter final : public IOfflineXPPresenter {
public:
    void Inject(engine::Injector& in);
    void Present() override;

private:
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Experience::IOfflineExperienceService> _offlineExperienceService;
};

}  // namespace Game::Services::OfflineExperience
