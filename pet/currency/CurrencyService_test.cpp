/*
 * Runs the coins service in a real container over an in-memory or handed-in store and compares
 * what it fires, in order, with an expected journal. Each test builds a CoinsRun, optionally
 * stores a balance, calls Bootstrapped and then acts on the service through its interface. The
 * journal entries are text that includes the stored or current balance at the moment of firing, so
 * one comparison covers amounts, order and write-before-fire together.
 */
#include "pet/currency/CurrencyService.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "pet/currency/CurrencyAddSignal.h"
#include "pet/currency/CurrencyReduceSignal.h"
#include "pet/currency/CurrencyServiceInstaller.h"
#include "pet/events/CurrencyAddedEvent.h"
#include "pet/events/CurrencyEventsInstaller.h"
#include "pet/events/CurrencyReducedEvent.h"
#include "pet/testing/EconomyTestRun.h"

namespace Game::Services::Currency {
namespace {

using Economy::Testing::EconomyTestRun;
using Journal = std::vector<std::string>;

constexpr int kMax = std::numeric_limits<std::int32_t>::max();

// A bootstrapped coins service whose signals and events go to the journal; a storedBalance sets the
// stored coins first.
struct CoinsRun : EconomyTestRun {
    // Passing the same keptStore to two runs imitates a restart. Construction does not load the
    // balance; it reads 0 until Bootstrapped is called.
    explicit CoinsRun(std::shared_ptr<engine::KeyValueStore> keptStore = nullptr,
                      Economy::Testing::FakeRemoteConfig::Overrides remote = {})
        : EconomyTestRun(std::move(keptStore), std::move(remote)) {
        // The service fires the in-game events too, so their installer goes in beside the
        // service's own, and both before Start.
        container->Install<InGameEvents::CurrencyEventsInstaller>();
        container->Install<CurrencyServiceInstaller>();
        Start();
        coins = container->Resolve<ICurrencyService>();
        // Each entry also tells what the store held when it fired.
        Record<CurrencyAddSignal>([this](const CurrencyAddSignal& s) {
            return fmt::format("add {} {} ({},{}) stored {}", s.value, s.isAnimated, s.fromScreenPos.x,
                               s.fromScreenPos.y, store->GetInt(CurrencyService::BALANCE_KEY, -1));
        });
        Record<CurrencyReduceSignal>([this](const CurrencyReduceSignal& s) {
            return fmt::format("reduce {} {} stored {}", s.value, s.placement,
                               store->GetInt(CurrencyService::BALANCE_KEY, -1));
        });
        // The events note the balance in memory while the signals note the stored one, so the two
        // entries of a change show that both agree.
        Record<InGameEvents::CurrencyAddedEvent>([this](const InGameEvents::CurrencyAddedEvent& e) {
            return fmt::format("added {} balance {}", e.amount, coins->Balance());
        });
        Record<InGameEvents::CurrencyReducedEvent>([this](const InGameEvents::CurrencyReducedEvent& e) {
            return fmt::format("reduced {} balance {}", e.amount, coins->Balance());
        });
    }

    // Only has an effect on the balance when called before Bootstrapped, which reads the store
    // once.
    CoinsRun& WithStored(int balance) {
        store->SetInt(CurrencyService::BALANCE_KEY, balance);
        return *this;
    }
    CoinsRun& Bootstrapped() {
        coins->Bootstrap();
        return *this;
    }

    std::shared_ptr<ICurrencyService> coins;
};

TEST(CurrencyServiceTest, AFirstLaunchStartsWithTheRemoteAmountAndStoresNothingUntilAChange) {
    CoinsRun run;
    // Shows that starting the container alone loads nothing.
    EXPECT_EQ(run.coins->Balance(), 0);
    run.Bootstrapped();
    // 150 is what the test configuration answers when a run does not override the amount.
    EXPECT_EQ(run.coins->Balance(), 150);
    EXPECT_FALSE(run.store->HasKey(CurrencyService::BALANCE_KEY));
    EXPECT_TRUE(run.journal.empty());

    CoinsRun tuned(nullptr, {{"initialCoinsCount", 500}});
    tuned.Bootstrapped();
    EXPECT_EQ(tuned.coins->Balance(), 500);
}

TEST(CurrencyServiceTest, PaymentsPayUpToTheWholeBalanceAndTellTheShortfall) {
    CoinsRun run;
    run.WithStored(100).Bootstrapped();
    // Pays the exact balance, the boundary between paid and refused.
    EXPECT_TRUE(run.coins->TryToReduce(100, "soap"));
    EXPECT_EQ(run.coins->Balance(), 0);
    EXPECT_EQ(run.journal, (Journal{"reduce 100 soap stored 0", "reduced 100 balance 0"}));

    run.journal.clear();
    run.coins->Add(40);
    // Drops the entries of the gain of 40, so that the empty journal below proves the refused
    // payment fired nothing.
    run.journal.clear();
    // Starts at a value no outcome produces, so the check shows that delta was written.
    int delta = -1;
    EXPECT_FALSE(run.coins->TryToReduce(100, delta, "customization"));
    EXPECT_EQ(delta, 60);
    EXPECT_EQ(run.coins->Balance(), 40);
    EXPECT_EQ(run.store->GetInt(CurrencyService::BALANCE_KEY), 40);
    EXPECT_TRUE(run.journal.empty());

    // delta still holds 60 from the refusal; a paid call has to reset it to 0.
    EXPECT_TRUE(run.coins->TryToReduce(15, delta, "substance"));
    EXPECT_EQ(delta, 0);
    EXPECT_EQ(run.coins->Balance(), 25);
}

TEST(CurrencyServiceTest, GainsAreStoredBeforeTheUiSignalWhichComesBeforeTheEvent) {
    CoinsRun run;
    run.Bootstrapped();
    // A gain of 0 is not refused: it stores the unchanged balance and fires both messages.
    run.coins->Add(0);
    run.coins->AddAnimated(25, {12.5f, 40});
    run.coins->Add(25);
    EXPECT_EQ(run.journal, (Journal{
                               "add 0 false (0,0) stored 150",
                               "added 0 balance 150",
                               "add 25 true (12.5,40) stored 175",
                               "added 25 balance 175",
                               "add 25 false (0,0) stored 200",
                               "added 25 balance 200",
                           }));
}

TEST(CurrencyServiceTest, TheBalanceSurvivesARestart) {
    // Held outside the block so that it outlives the first run.
    auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    {
        CoinsRun first(store);
        first.Bootstrapped();
        first.coins->Add(30);
        // 150 + 30 - 80 leaves the 100 coins that the second run has to find.
        EXPECT_TRUE(first.coins->TryToReduce(80, "soap"));
    }
    // A changed starting amount no longer matters once a balance is stored.
    CoinsRun second(store, {{"initialCoinsCount", 9999}});
    second.Bootstrapped();
    EXPECT_EQ(second.coins->Balance(), 100);
}

TEST(CurrencyServiceTest, BadAmountsAreRefusedOrBoundedAndNeverCorruptTheBalance) {
    struct Case {
        const char* name;
        int stored;  // -1: nothing stored
        std::int64_t initial;
        // A plain function pointer, so the actions capture nothing and reach the service only
        // through their argument.
        void (*act)(ICurrencyService&);
        int balance;
        Journal journal;
        // A part of the message that has to be logged; every case here logs one.
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"negative gain", 50, 150, [](ICurrencyService& c) { c.Add(-10); }, 50, {}, "cannot be negative"},
        {"negative animated gain",
         50,
         150,
         [](ICurrencyService& c) { c.AddAnimated(-1, {}); },
         50,
         {},
         "cannot be negative"},
        {"negative price",
         50,
         150,
         [](ICurrencyService& c) {
             // A refused negative price has no shortfall, so delta must turn from -1 into 0.
             int delta = -1;
             EXPECT_FALSE(c.TryToReduce(-20, delta, "soap"));
             EXPECT_EQ(delta, 0);
         },
         50,
         {},
         "cannot be negative"},
        {"gain past the limit",
         kMax - 5,
         150,
         [](ICurrencyService& c) { c.Add(100); },
         kMax,
         {fmt::format("add 5 false (0,0) stored {}", kMax), fmt::format("added 5 balance {}", kMax)},
         "5 of a gain of 100"},
        {"starting amount above 32 bits",
         -1,
         (std::int64_t{1} << 32) + 5,
         [](ICurrencyService&) {},
         kMax,
         {},
         "outside 0.."},
        {"negative starting amount", -1, -10, [](ICurrencyService&) {}, 0, {}, "outside 0.."},
        {"stored balance below 0", -7, 150, [](ICurrencyService&) {}, 0, {}, "below 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made before the run, since several of the warnings come from Bootstrap.
        engine::Log::Capture log;
        CoinsRun run(nullptr, {{"initialCoinsCount", c.initial}});
        // As -1 stands for an empty store, the case of a negative stored balance uses -7.
        if (c.stored != -1) run.WithStored(c.stored);
        run.Bootstrapped();
        c.act(*run.coins);
        EXPECT_EQ(run.coins->Balance(), c.balance);
        EXPECT_EQ(run.journal, c.journal);
        EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        // A starting amount that had to be bounded is not written either, just like a valid one.
        if (c.stored == -1) {
            EXPECT_FALSE(run.store->HasKey(CurrencyService::BALANCE_KEY));
        }
    }
}

}  // namespace
}  // namespace Game::Services::Currency
