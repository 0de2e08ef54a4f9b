/*
 * Runs the service inside a real container, signal bus and key-value store, with a test clock that
 * moves only when told. AppStart stands for one launch of the app; building two over the same file
 * plays a restart, while an in-memory store serves the single-run tests. The tests call Bootstrap
 * themselves, fire the signals by hand and compare the stored text or the returned times with sums
 * done on kDay1.
 */
#include "foundation/app/AppSessionService.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/AppQuitSignal.h"
#include "foundation/app/AppSessionInstaller.h"
#include "foundation/app/AppStateChangeSignal.h"

namespace Services::AppSession {
namespace {

using AppState::AppQuitSignal;
using AppState::AppStateChangeSignal;

constexpr std::int64_t kDay1 = 1767225600000;  // 2026-01-01T00:00:00Z
// A non-zero offset makes a mix-up of UTC and local time show as a two-hour error.
constexpr int kOffsetMinutes = 120;

// One start of the app: its own App, bus and service over a store that may outlive it.
class AppStart {
public:
    // Opens the file anew for each launch, so only what was saved to it carries over.
    AppStart(const std::filesystem::path& storePath, std::int64_t startUnixMs)
        : AppStart(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(storePath)),
                   startUnixMs) {}
    AppStart(std::shared_ptr<engine::KeyValueStore> kept, std::int64_t startUnixMs) : store(std::move(kept)) {
        testApp.clock().SetUtcNowUnixMs(startUnixMs);
        testApp.clock().SetLocalOffsetMinutes(kOffsetMinutes);
        engine::SignalBusInstaller::Install(*container);
        // The service writes to the same store object that the tests inspect through
        // StoredQuitText.
        container->Bind<engine::KeyValueStore>().FromInstance(store);
        // The session installer binds only the service, so the signals it subscribes to are
        // declared here, before Bootstrap.
        container->DeclareSignal<AppQuitSignal>().OptionalSubscriber();
        container->DeclareSignal<AppStateChangeSignal>().OptionalSubscriber();
        container->Install<AppSessionInstaller>();
        container->Start();
        service = container->Resolve<IAppSessionService>();
        bus = container->Resolve<engine::SignalBus>();
    }
    // Saves the store so that the next launch over the same path finds this one's values.
    ~AppStart() {
        container->Dispose();
        store->Save();
    }

    std::string StoredQuitText() const { return store->GetString(AppSessionService::TIME_ON_QUIT, "<none>"); }
    // Builds the expected local time without the service's own conversion: 120 minutes add
    // 7,200,000 ms to the UTC instant.
    static engine::DateTime Local(std::int64_t unixMs) {
        return engine::DateTime::FromUnixMs(unixMs + kOffsetMinutes * 60'000LL, engine::DateTimeKind::Local);
    }

    // Members are destroyed in reverse order, so the references to the bus, service and container
    // go before testApp, and the store's goes last.
    std::shared_ptr<engine::KeyValueStore> store;
    engine::testing::TestApp testApp;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<IAppSessionService> service;
    std::shared_ptr<engine::SignalBus> bus;
};

class AppSessionServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep parallel runs out of each other's directories.
        directory = std::filesystem::temp_directory_path() /
                    ("pet_app_session_" + std::to_string(::getpid()) + "_" + info->name());
        // Clears leftovers from an earlier process that had the same id and was stopped before
        // TearDown.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // A file, for the tests that restart the app over it.
    std::filesystem::path StorePath() const { return directory / "store.db"; }
    static std::shared_ptr<engine::KeyValueStore> InMemoryStore() {
        return std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    }

    std::filesystem::path directory;
};

TEST_F(AppSessionServiceTest, SessionNumberGrowsByOnePerStart) {
    for (int start = 1; start <= 3; ++start) {
        AppStart run(StorePath(), kDay1 + start * 3'600'000LL);
        // Building and starting the container counts nothing: the first launch reads 0 from an
        // empty store, the second still reads 1.
        EXPECT_EQ(run.service->GetSessionNumber(), start - 1) << "before bootstrap of start " << start;
        run.service->Bootstrap();
        EXPECT_EQ(run.service->GetSessionNumber(), start);
        // Focus changes and quitting within a run never count as a start.
        run.bus->Fire(AppStateChangeSignal{false});
        run.bus->Fire(AppStateChangeSignal{true});
        run.bus->Fire(AppQuitSignal{});
        EXPECT_EQ(run.service->GetSessionNumber(), start);
    }
}

TEST_F(AppSessionServiceTest, QuitTimeIsWrittenOnQuitAndOnEveryFocusChange) {
    AppStart run(InMemoryStore(), kDay1);
    run.service->Bootstrap();
    EXPECT_EQ(run.StoredQuitText(), "<none>");

    struct Step {
        const char* name;
        double secondsLater;
        bool quit;
        bool hasFocus;
    };
    const std::vector<Step> steps = {
        {"focus lost", 10, false, false},
        {"focus gained", 25.5, false, true},
        {"focus lost again", 60, false, false},
        {"quit", 1, true, false},
    };
    // Kept in step with the clock by hand. After the four steps it stands 10,000, 35,500, 95,500
    // and 96,500 ms past kDay1.
    std::int64_t now = kDay1;
    for (const auto& step : steps) {
        run.testApp.clock().Advance(step.secondsLater);
        now += static_cast<std::int64_t>(step.secondsLater * 1000);
        if (step.quit)
            run.bus->Fire(AppQuitSignal{});
        else
            run.bus->Fire(AppStateChangeSignal{step.hasFocus});
        EXPECT_EQ(run.StoredQuitText(), std::to_string(now)) << step.name;
    }
}

TEST_F(AppSessionServiceTest, NextStartReadsTheRealTimeAway) {
    // The odd 123 ms would expose any rounding to whole seconds.
    const std::int64_t quitAt = kDay1 + 42'123;
    {
        // The inner scope ends the first launch, and so saves its store, before the second opens
        // the file.
        AppStart first(StorePath(), kDay1);
        first.service->Bootstrap();
        first.testApp.clock().SetUtcNowUnixMs(quitAt);
        first.bus->Fire(AppStateChangeSignal{false});
        first.bus->Fire(AppQuitSignal{});
    }

    // Five hours, or 18,000,000 ms, after the quit.
    const std::int64_t restartAt = quitAt + 5 * 3'600'000LL;
    AppStart second(StorePath(), restartAt);
    second.service->Bootstrap();
    // A focus change before the needs model reads the time must not shorten the time away.
    second.testApp.clock().Advance(2);
    second.bus->Fire(AppStateChangeSignal{true});
    // The stored text already holds the new run's time, so the old quit time checked next can only
    // come from memory.
    EXPECT_EQ(second.StoredQuitText(), std::to_string(restartAt + 2000));

    const engine::DateTime lastQuit = second.service->GetLastSessionQuitTime();
    EXPECT_EQ(lastQuit, AppStart::Local(quitAt));
    EXPECT_EQ(lastQuit.kind, engine::DateTimeKind::Local);

    // Fixed for the rest of the run.
    second.testApp.clock().Advance(30);
    second.bus->Fire(AppStateChangeSignal{false});
    EXPECT_EQ(second.service->GetLastSessionQuitTime(), AppStart::Local(quitAt));
}

TEST_F(AppSessionServiceTest, WithoutAStoredQuitTimeTheLastQuitIsNow) {
    AppStart run(InMemoryStore(), kDay1);
    engine::Log::Capture capture;
    run.service->Bootstrap();
    EXPECT_EQ(run.service->GetLastSessionQuitTime(), AppStart::Local(kDay1));

    // The run's own writes do not turn into a time away; "now" moves with the clock.
    run.testApp.clock().Advance(10);
    run.bus->Fire(AppStateChangeSignal{false});
    run.testApp.clock().Advance(50);
    // 10 + 50 seconds give 60,000 ms. Had the focus change at 10 seconds been taken for a previous
    // quit, the answer would be kDay1 + 10,000.
    EXPECT_EQ(run.service->GetLastSessionQuitTime(), AppStart::Local(kDay1 + 60'000));
    EXPECT_EQ(capture.Count("warning"), 0);
}

TEST_F(AppSessionServiceTest, AnUnreadableStoredQuitTimeCountsAsAbsent) {
    // Each text fails in its own way: no digits, trailing letters, a leading space, a stop at the
    // decimal point, a lone sign, and a number too big for 64 bits. The last one parses but lies
    // beyond the upper limit.
    const std::vector<std::string> texts = {
        "yesterday",       "1767225600000ms", " 1767225600000", "1.7e12", "-", "99999999999999999999",
        "253402300800000",  // the first millisecond after the year 9999
    };
    for (const auto& text : texts) {
        auto store = InMemoryStore();
        store->SetString(AppSessionService::TIME_ON_QUIT, text);
        // A count of 4 is planted so that reaching 5 shows Bootstrap carried on past the bad time.
        store->SetInt(AppSessionService::SESSION_NUMBER, 4);
        AppStart run(store, kDay1);
        engine::Log::Capture capture;
        run.service->Bootstrap();
        EXPECT_EQ(capture.Count("warning"), 1) << text;
        EXPECT_TRUE(capture.Contains("quit time")) << text;

        EXPECT_EQ(run.service->GetLastSessionQuitTime(), AppStart::Local(kDay1)) << text;
        // The bootstrap went on: the start was counted and the writer is subscribed.
        EXPECT_EQ(run.service->GetSessionNumber(), 5) << text;
        run.bus->Fire(AppStateChangeSignal{false});
        // The clock hasn't moved, so the fresh write equals the start time and replaces the bad
        // text.
        EXPECT_EQ(run.StoredQuitText(), std::to_string(kDay1)) << text;
    }
}

TEST_F(AppSessionServiceTest, ASessionNumberInAnotherSlotTypeIsWarnedKeptAndCountedOn) {
    struct Case {
        const char* name;
        void (*store)(engine::KeyValueStore&);
        const char* backup;
        int number;  // after this start
    };
    // The first two hold a usable number, so 7 becomes 8 and 12 becomes 13. The zero float and the
    // plain word both count on from 0, giving 1, yet their old content must still be backed up.
    const std::vector<Case> cases = {
        {"text of a number", [](engine::KeyValueStore& s) { s.SetString(AppSessionService::SESSION_NUMBER, "7"); },
         "7", 8},
        {"float", [](engine::KeyValueStore& s) { s.SetFloat(AppSessionService::SESSION_NUMBER, 12.0f); }, "12", 13},
        {"float zero", [](engine::KeyValueStore& s) { s.SetFloat(AppSessionService::SESSION_NUMBER, 0.0f); }, "0",
         1},
        {"other text", [](engine::KeyValueStore& s) { s.SetString(AppSessionService::SESSION_NUMBER, "many"); },
         "many", 1},
    };
    for (const auto& c : cases) {
        // Without this, a backup left by the case before could satisfy the checks.
        std::filesystem::remove(StorePath());
        {
            // Scoped so that this store is closed before AppStart opens the same file.
            auto store = engine::KeyValueStore::Open(StorePath());
            c.store(store);
        }
        engine::Log::Capture capture;
        {
            AppStart run(StorePath(), kDay1);
            run.service->Bootstrap();
            EXPECT_EQ(run.service->GetSessionNumber(), c.number) << c.name;
        }
        EXPECT_EQ(capture.Count("warning"), 1) << c.name << "\n" << capture.All();
        EXPECT_TRUE(capture.Contains(AppSessionService::SESSION_NUMBER)) << c.name;
        // Reopened from disk after the launch has ended, so both the backup and the new integer
        // are shown to have been saved.
        auto reopened = engine::KeyValueStore::Open(StorePath());
        EXPECT_EQ(reopened.GetString("SAVING/BACKUP/APP_SESSION/NUMBER"), c.backup) << c.name;
        EXPECT_EQ(reopened.GetInt(AppSessionService::SESSION_NUMBER), c.number) << c.name;
    }
}

TEST_F(AppSessionServiceTest, EveryPeriodicSaveWritesTheQuitTime) {
    AppStart run(InMemoryStore(), kDay1);
    run.service->Bootstrap();
    run.testApp.clock().Advance(42);
    // Fires the callback directly instead of waiting for its timer. No signal is sent, so the
    // stored time can only come from the periodic hook.
    run.testApp.app().OnPeriodicSave.Invoke();
    EXPECT_EQ(run.StoredQuitText(), std::to_string(kDay1 + 42'000));
}

}  // namespace
}  // namespace Services::AppSession
