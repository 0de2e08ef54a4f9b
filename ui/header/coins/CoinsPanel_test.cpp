/*
 * Tests the built panel with a real signal bus, an injected container and a simulated clock. Tests
 * fire currency signals, advance time and compare the figure's text, the stored total and the
 * number of coins on the flight layer. The waits are chosen around the default timings: flights of
 * 0.5 to 1 s, a count of 0.4 s and a throttle of 0.25 s. The last test compares rendered pixels
 * instead.
 */
#include "ui/header/coins/CoinsPanel.h"

#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "ui/header/coins/CoinFxSpawner.h"
#include "ui/header/coins/CoinsPanelPrefab.h"

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {
namespace {

using Game::Services::Bootstrap::GameBootstrappedSignal;
using Game::Services::Currency::CurrencyAddSignal;
using Game::Services::Currency::CurrencyReduceSignal;

// Its balance changes only when a test sets it; adds and reduces do nothing. What the panel shows
// after bootstrapping therefore comes from the signals' amounts.
class FixedBalance final : public Game::Services::Currency::ICurrencyService {
public:
    int Balance() const override { return balance; }
    void Bootstrap() override {}
    void Add(int) override {}
    void AddAnimated(int, engine::Vector2) override {}
    bool TryToReduce(int, const std::string&) override { return false; }
    bool TryToReduce(int, int&, const std::string&) override { return false; }
    int balance = 0;
};

class CoinsPanelTest : public ::testing::Test {
protected:
    CoinsPanelTest() {
        // The final 0 keeps a video driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
        // The result is kept because only the drawing test needs the offscreen target, and it
        // asserts on it.
        offscreen = app.app().Extension<engine::Graphics>().UseOffscreen(540, 960);
        engine::SignalBusInstaller::Install(*container);
        container->DeclareSignal<CurrencyAddSignal>().OptionalSubscriber();
        container->DeclareSignal<CurrencyReduceSignal>().OptionalSubscriber();
        container->DeclareSignal<GameBootstrappedSignal>().OptionalSubscriber();
        // The balance service and the bus must be bound before the canvas is injected, since the
        // panel resolves both.
        container->Bind<Game::Services::Currency::ICurrencyService>().FromInstance(
            std::static_pointer_cast<Game::Services::Currency::ICurrencyService>(currency));
        bus = container->Resolve<engine::SignalBus>();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("HeaderCanvas");
        canvas->GetGameObject()->SetActive(false);  // wakes once injected
        panel = CoinsPanelPrefab::Build(canvas->GetTransform(), canvas->GetTransform());
        // Set here so that the expected coin counts do not rest on the component's default.
        panel->_maxNumberOfCoinParticles = kCap;
        engine::InjectGameObject(*container, canvas->GetGameObject());
        canvas->GetGameObject()->SetActive(true);
        // Flying coins are children of this layer, so its child count is the number in flight.
        layer = canvas->GetTransform()->Find("CoinFlights");
        app.Frames(1);
    }

    // Balance 1000 shown, as after start-up.
    void Bootstrapped(int balance = 1000) {
        // The balance must be in place before the signal, as the handler reads it at once. Firing
        // again resets the figure between table cases.
        currency->balance = balance;
        bus->Fire(GameBootstrappedSignal{});
    }
    // The start point is the middle of the 540 by 960 screen.
    void AddAnimated(int value) { bus->Fire(CurrencyAddSignal{value, true, {270, 480}}); }
    std::string Figure() const { return panel->_currencyText.Get()->GetText(); }
    int CoinsInFlight() const { return layer->GetChildCount(); }

    static constexpr int kCap = 12;
    engine::testing::TestApp app;
    bool offscreen = false;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<FixedBalance> currency = std::make_shared<FixedBalance>();
    std::shared_ptr<engine::SignalBus> bus;
    CoinsPanel* panel = nullptr;
    engine::Transform* layer = nullptr;
};

TEST_F(CoinsPanelTest, ItCountsFromZeroUntilTheGameHasBootstrappedThenShowsTheBalance) {
    EXPECT_EQ(Figure(), "0");
    bus->Fire(CurrencyAddSignal{5, false, {}});
    EXPECT_EQ(Figure(), "5");
    // The balance replaces the 5 counted earlier instead of being added to it.
    Bootstrapped(740);
    EXPECT_EQ(Figure(), "740");
    EXPECT_EQ(panel->CurrentCoinValue(), 740);
}

TEST_F(CoinsPanelTest, AnAnimatedAddFliesACoinPerFiftyUpToTheCapAndCountsWhenTheFirstLands) {
    struct Case {
        int value;
        int coins;
    };
    for (const Case c : std::vector<Case>{{1, 1}, {120, 3}, {100000, kCap}}) {
        SCOPED_TRACE(c.value);
        Bootstrapped();
        AddAnimated(c.value);
        EXPECT_EQ(CoinsInFlight(), c.coins);
        // Just short of the shortest flight, 0.5 s.
        app.Seconds(0.45);
        EXPECT_EQ(Figure(), "1000") << "no coin has landed yet";
        // 1.55 s in all, past the longest flight of 1 s plus the 0.4 s count; the throttle is over
        // too, so the next case can fly coins.
        app.Seconds(1.1);
        EXPECT_EQ(CoinsInFlight(), 0) << "each coin is gone once it lands";
        EXPECT_EQ(Figure(), std::to_string(1000 + c.value));
        EXPECT_EQ(panel->CurrentCoinValue(), 1000 + c.value);
    }
}

TEST_F(CoinsPanelTest, AnAnimatedAddWithinTheThrottleJumpsWithoutCoinsAndBothAddsCount) {
    Bootstrapped();
    AddAnimated(100);
    // Still inside the 250 ms throttle.
    app.Seconds(0.1);
    AddAnimated(7);
    EXPECT_EQ(CoinsInFlight(), 2) << "the second add flies nothing";
    EXPECT_EQ(Figure(), "1007");
    app.Seconds(1.5);
    // The first landing counts from the stored 1007, not from the 1000 at launch, and so ends on
    // 1107.
    EXPECT_EQ(Figure(), "1107") << "the first add's count ends on the sum of both";
    app.Seconds(0.3);
    AddAnimated(50);
    EXPECT_EQ(CoinsInFlight(), 1) << "coins fly again once the throttle is over";
}

TEST_F(CoinsPanelTest, ALaterChangeStopsTheRunningCountSoTheFigureEndsRight) {
    Bootstrapped();
    bus->Fire(CurrencyReduceSignal{400, "shop"});
    // Part of the way through the 0.4 s count from 1000 down to 600.
    app.Seconds(0.1);
    bus->Fire(CurrencyAddSignal{50, false, {}});
    EXPECT_EQ(Figure(), "650");
    // Long enough for the stopped count to have written 600 if it were still running.
    app.Seconds(0.6);
    EXPECT_EQ(Figure(), "650");
}

TEST_F(CoinsPanelTest, AReducePastZeroShowsZeroAndKeepsTheTrueDifference) {
    Bootstrapped(30);
    bus->Fire(CurrencyReduceSignal{100, "shop"});
    // Looks at every frame of the count, since a minus sign could show in passing and be gone at
    // the end.
    for (int i = 0; i < 30; ++i) {
        app.Frames(1);
        ASSERT_EQ(Figure().find('-'), std::string::npos);
    }
    EXPECT_EQ(Figure(), "0");
    EXPECT_EQ(panel->CurrentCoinValue(), -70);
    // -70 + 100 gives 30; a total held at zero would have given 100.
    bus->Fire(CurrencyAddSignal{100, false, {}});
    EXPECT_EQ(Figure(), "30");
}

TEST_F(CoinsPanelTest, TheFigureSaturatesInsteadOfOverflowing) {
    Bootstrapped(INT_MAX);
    bus->Fire(CurrencyAddSignal{INT_MAX, false, {}});
    EXPECT_EQ(Figure(), "2147483647");
    // The total goes on to 4294967294 in 64 bits while the text stops at the int limit. Taking
    // INT_MAX off again leaves exactly that limit, so the text does not change.
    EXPECT_EQ(panel->CurrentCoinValue(), 2LL * INT_MAX);
    bus->Fire(CurrencyReduceSignal{INT_MAX, "shop"});
    app.Seconds(0.5);
    EXPECT_EQ(Figure(), "2147483647");
}

TEST_F(CoinsPanelTest, AStreamOfFiftyAtTwentyACoinFliesThreeRaisesAtTheFirstLandingAndDropsBack) {
    Bootstrapped();
    panel->AnimateCoinsStream(50, 20, {0, 0, 0}).Forget();
    // Coins start at about 0, 0.05 and 0.1 s, and none lands before 0.4 s.
    app.Seconds(0.12);
    EXPECT_EQ(CoinsInFlight(), 3);
    EXPECT_EQ(Figure(), "1000");
    // 0.52 s in, about 0.12 s into the count that began with the first landing.
    app.Seconds(0.4);
    EXPECT_GT(std::stoi(Figure()), 1000) << "counting up since the first landing";
    // Between the end of the count near 0.8 s and the drop near 0.95 s.
    app.Seconds(0.32);  // 0.84 s in
    EXPECT_EQ(Figure(), "1050");
    app.Seconds(0.15);  // past 0.95 s
    EXPECT_EQ(Figure(), "1000");
    EXPECT_EQ(panel->CurrentCoinValue(), 1000);
}

TEST_F(CoinsPanelTest, AnAddThatLandsNoCoinStillMovesTheFigure) {
    struct Case {
        std::string name;
        std::function<void()> fault;
    };
    const std::vector<Case> cases{
        {"cap below one", [&] { panel->_maxNumberOfCoinParticles = 0; }},
        {"spawner gone", [&] { engine::GameObject::Destroy(layer->GetGameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fault();
        // Gives a destroyed spawner a frame to go before the add arrives.
        app.Frames(1);
        Bootstrapped();
        AddAnimated(80);
        app.Seconds(1.5);
        EXPECT_EQ(Figure(), "1080");
        EXPECT_EQ(panel->CurrentCoinValue(), 1080);
    }
}

TEST_F(CoinsPanelTest, AFlightCutShortMovesTheFigureAtOnce) {
    Bootstrapped();
    AddAnimated(200);
    app.Frames(2);
    ASSERT_EQ(CoinsInFlight(), 4);
    for (int i = 0; i < layer->GetChildCount(); ++i) engine::GameObject::Destroy(layer->GetChild(i)->GetGameObject());
    // Three frames are far shorter than the 0.4 s count, so 1200 can only show this early if the
    // amount was added as a jump.
    app.Frames(3);
    EXPECT_EQ(Figure(), "1200");
}

TEST_F(CoinsPanelTest, AStreamBelowOneCoinPerFlyingCoinCountsOnePerCoin) {
    Bootstrapped();
    panel->AnimateCoinsStream(4, 0, {0, 0, 0}).Forget();
    // The four coins start within 0.15 s and the first lands at 0.4 s, so they are in the air
    // together.
    app.Seconds(0.3);
    EXPECT_GE(CoinsInFlight(), 3);
    // 1.5 s in all, past the wait of 0.2 + 0.4 + 0.4 s after which the figure drops back.
    app.Seconds(1.2);
    EXPECT_EQ(Figure(), "1000");
    EXPECT_EQ(CoinsInFlight(), 0);
}

TEST_F(CoinsPanelTest, MidFlightTheCoinsAreDrawnBetweenWhereTheyStartAndThePanel) {
    ASSERT_TRUE(offscreen);
    Bootstrapped();
    // Lets the bootstrapped figure be drawn before the reference picture is taken.
    app.Frames(2);
    const auto before = app.app().Extension<engine::Graphics>().Screenshot();
    // From the bottom-left quarter (screen points have their origin at the bottom left).
    bus->Fire(CurrencyAddSignal{400, true, {135, 240}});
    // Half the shortest flight, so all eight coins are still on their way.
    app.Seconds(0.25);
    const auto during = app.app().Extension<engine::Graphics>().Screenshot();
    ASSERT_TRUE(before && during);
    // Rows of the image run from the top. Count changed pixels in three bands: below the start, between
    // the start and the panel, and the panel's own band at the top.
    auto changed = [&](int top, int bottom) {
        int n = 0;
        // Samples every second pixel in both directions, so the counts are about a quarter of the
        // changed area.
        for (int y = top; y < bottom; y += 2)
            for (int x = 0; x < 540; x += 2) {
                const engine::Color a = before->GetPixel(x, y), b = during->GetPixel(x, y);
                // The channel differences are summed, and the threshold leaves out faint changes.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.2f) ++n;
            }
        return n;
    };
    EXPECT_GT(changed(100, 660), 40) << "coins on the way up";
    // A start 240 above the bottom is row 720 of the 960, so rows from 860 down lie well below it
    // and must not change.
    EXPECT_EQ(changed(860, 960), 0) << "nothing below where they started";
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
