#pragma once
// What the time away is worth, worked out once per launch from the moment the app was last left. That
// moment is stored at every pause and resume, on quit, since a desktop quit raises no pause, and with
// every periodic save once it has been read.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/AppPauseSignal.h"
#include "foundation/app/AppQuitSignal.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/IOfflineExperienceService.h"
#include "pet/experience/OfflineExperience.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Services::Experience {

class OfflineExperienceService final : public IOfflineExperienceService,
                                       public engine::IInitializable,
                                       public engine::ILateDisposable {
public:
    // The decimal text of the packed local date-time.
    static constexpr std::string_view LAST_APPLICATION_QUIT = "LAST_APPLICATION_QUIT";

    // The clock when bound, else the running App's.
    void Inject(engine::Injector& in);

    void Initialize() override;
    void LateDispose() override;

    float OfflineXP() const override { return _offlineXP; }
    // Whole hours away times the rate of the last entry, in list order, that the level reaches, capped.
    void Bootstrap() override;

private:
    void StoreNow();
    void HandlePause(const ::Services::AppState::AppPauseSignal&) { StoreNow(); }
    void HandleQuit(const ::Services::AppState::AppQuitSignal&) { StoreNow(); }
    engine::DateTime ReadPreviousMoment() const;

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<IExperienceService> _experienceService;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<engine::IClock> _clock;
    std::vector<OfflineExperience> _offlineExperiences;
    float _offlineXP = 0;
    bool _isSubscribed = false;
    engine::App* _periodicApp = nullptr;
    engine::Callbacks<>::Id _periodicSave = 0;
};

}  // namespace Game::Services::Experience
