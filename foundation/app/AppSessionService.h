#pragma once
// Counts app starts and remembers when the app was last left (on quit and on every focus change), which
// offline decay uses to apply the time spent away. Every periodic save writes the time too, in the same
// flush as the needs it goes with, so that after a crash the time away is counted from the saved needs.
// Stored forms: "APP_SESSION/NUMBER" an integer, "APP_SESSION/TIME_ON_QUIT" the decimal text of Unix
// milliseconds (UTC).
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/AppQuitSignal.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/IAppSessionService.h"

namespace Services::AppSession {

class AppSessionService final : public IAppSessionService {
public:
    static constexpr std::string_view SESSION_NUMBER = "APP_SESSION/NUMBER";
    static constexpr std::string_view TIME_ON_QUIT = "APP_SESSION/TIME_ON_QUIT";

    AppSessionService() = default;
    ~AppSessionService() override;
    AppSessionService(const AppSessionService&) = delete;
    AppSessionService& operator=(const AppSessionService&) = delete;

    // The bus and the store; the clock when bound, else the running App's.
    void Inject(engine::Injector& in);

    // Reads the previous run's quit time first, so the writes that follow never replace it for this run.
    void Bootstrap() override;
    engine::DateTime GetLastSessionQuitTime() override;
    int GetSessionNumber() const override;

private:
    void ReadStoredQuitTime();
    // The stored count; one kept in another slot type is warned about, backed up and read as far as it
    // can be.
    std::int32_t ReadSessionNumber();
    void WriteQuitTime();
    void HandleQuit(const AppState::AppQuitSignal&);
    void HandleAppStateChange(const AppState::AppStateChangeSignal&);

    std::shared_ptr<engine::SignalBus> _signalBus;
    // Fixed for the run by the first read of the stored time; empty when the previous run left none.
    std::optional<engine::DateTime> _lastSessionQuitTime;
    bool _isQuitTimeRead = false;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<engine::IClock> _clock;
    bool _isBootstrapped = false;
    engine::App* _periodicApp = nullptr;
    engine::Callbacks<>::Id _periodicSave = 0;
};

}  // namespace Services::AppSession
