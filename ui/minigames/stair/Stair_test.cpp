/*
 * Tests the stair overlay against fake game services, and the eye material fixer and counter
 * effect on bare test apps. The overlay fixture binds the fakes, brings up a real header and modal
 * queue, then activates the injected overlay. Tests press the buttons and read the outcome from
 * the counters and lists the fakes keep, from the modal queue and from the header's active setup.
 * App time has to be advanced by hand between a press and its animated result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/ObjectInjection.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGameModalProcessor.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "engine/signals/Signals.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "pet/currency/CurrencyAddSignal.h"
#include "pet/currency/CurrencyReduceSignal.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/experience/IExperienceService.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderInstaller.h"
#include "ui/header/HeaderSetup.h"
#include "ui/kit/style/Palette.h"
#include "ui/minigames/stair/DuzevIdaravCounterEffect.h"
#include "ui/minigames/stair/DuzevIdaravUI.h"
#include "ui/minigames/stair/NewQuorbelineEyeMaterialFixer.h"
#include "ui/modals/QuitModal.h"
#include "ui/modals/testing/ModalTestBed.h"

namespace UI::MiniGames::Stair {
namespace {

using Game::Services::MiniGames::IMiniGameHandler;

// Holds plain pointers in the order handlers were added. It owns none of them, so a handler has to
// remove itself before it is destroyed.
class RecordingEvents final : public Game::Services::MiniGames::IMiniGamesEventsProvider {
public:
    void AddHandler(IMiniGameHandler& handler) override { handlers.push_back(&handler); }
    // Erases by address; removing a handler that was never added changes nothing.
    void RemoveHandler(IMiniGameHandler& handler) override { std::erase(handlers, &handler); }
    void StartGame() {
        // The list holds the base handler type, so the cast picks out those that also handle the
        // start. Their tasks are not awaited, and the loop walks the live list, so a handler must
        // not add or remove itself while it is being started.
        for (IMiniGameHandler* h : handlers)
            if (auto* start = dynamic_cast<Game::Services::MiniGames::IStartGameHandler*>(h)) start->StartGame().Forget();
    }
    std::vector<IMiniGameHandler*> handlers;
};

// Counts pauses and resumes apart instead of keeping one flag, so a doubled call shows up in a
// test.
class CountingManager final : public Game::MiniGames::IMiniGameManager {
public:
    // Derived from the two counts: after 2 pauses and 1 resume it is still paused, after 1 and 1
    // it is not.
    bool IsPaused() const override { return pauses > resumes; }
    void Pause() override { ++pauses; }
    void Resume() override { ++resumes; }
    void Respawn() override {}
    void Restart() override {}
    void GameOver() override {}
    void StartGame() override {}
    void Quit() override {}
    Utils::Events::Event<>& OnGameOver() override { return gameOver; }
    int pauses = 0, resumes = 0;
    Utils::Events::InvokableEvent<> gameOver;
};

// Keeps the argument of each reward call, so one comparison checks both how often it was raised
// and with which flag.
class RecordingProcessor final : public Game::MiniGames::IMiniGameModalProcessor {
public:
    engine::Task<> TryRaiseRewardScreen(bool interOnQuit) override {
        raised.push_back(interOnQuit);
        co_return;
    }
    void TryRaiseRespawnModals() override {}
    std::vector<bool> raised;
};

// A fixed balance: additions are ignored and every reduction is refused, so nothing a test does
// can change it.
class SomeCoins final : public Game::Services::Currency::ICurrencyService {
public:
    int Balance() const override { return 40; }
    void Bootstrap() override {}
    void Add(int) override {}
    void AddAnimated(int, engine::Vector2) override {}
    bool TryToReduce(int, const std::string&) override { return false; }
    bool TryToReduce(int, int&, const std::string&) override { return false; }
};

// Level 1 with 0 of 10 experience, whatever is added.
class LevelOne final : public Game::Services::Experience::IExperienceService {
public:
    float CurrentXP() const override { return 0; }
    float TargetXP() const override { return 10; }
    int Level() const override { return 1; }
    void Bootstrap() override {}
    void AddExperience(float) override {}
};

// The order in SetUp matters: services first, then the header, then the overlay that puts its own
// layout on that header.
class StairOverlayTest : public Modals::Testing::ModalTestBed {
protected:
    void SetUp() override {
        auto& c = *project.GetContainer();
        // Each fake is bound under its interface, hence the casts. The fixture keeps its own
        // pointers to the three fakes whose records the tests read.
        c.Bind<Game::Services::Currency::ICurrencyService>().FromInstance(
            std::static_pointer_cast<Game::Services::Currency::ICurrencyService>(std::make_shared<SomeCoins>()));
        c.Bind<Game::Services::Experience::IExperienceService>().FromInstance(
            std::static_pointer_cast<Game::Services::Experience::IExperienceService>(std::make_shared<LevelOne>()));
        c.Bind<Game::Services::MiniGames::IMiniGamesEventsProvider>().FromInstance(
            std::static_pointer_cast<Game::Services::MiniGames::IMiniGamesEventsProvider>(events));
        c.Bind<Game::MiniGames::IMiniGameManager>().FromInstance(
            std::static_pointer_cast<Game::MiniGames::IMiniGameManager>(manager));
        c.Bind<Game::MiniGames::IMiniGameModalProcessor>().FromInstance(
            std::static_pointer_cast<Game::MiniGames::IMiniGameModalProcessor>(processor));
        Start();
        // Declared before the header is installed and before the bootstrapped signal is fired
        // below.
        c.DeclareSignal<Game::Services::Currency::CurrencyAddSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Currency::CurrencyReduceSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        Root::ScreensNavigator::Components::Header::HeaderInstaller* installer =
            Root::ScreensNavigator::Components::Header::HeaderInstaller::CreateHeader(15);
        c.Install(*installer);
        // Injected before it is activated, the same order as for the overlay further down.
        engine::InjectGameObject(c, installer->GetGameObject());
        installer->GetGameObject()->SetActive(true);
        header = installer->GetHeader();
        c.Resolve<engine::SignalBus>()->Fire(Game::Services::Bootstrap::GameBootstrappedSignal{});
        app.Frames(2);
        // Taken while no overlay exists yet, so a test can tell the header's own layout from the
        // overlay's and see it come back.
        defaultSetup = header->ActiveSetup();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("StairCanvas");
        overlayObject = canvas->GetGameObject();
        // The object stays inactive until Setup and injection are both done, so the overlay first
        // becomes active with its button, hint and services in place.
        overlayObject->SetActive(false);
        quit = engine::UiFactory::CreateButton("Quit", canvas->GetTransform(), "x", Kit::Style::Palette::Surface,
                                               Kit::Style::Palette::Ink, 40);
        hint = engine::UiFactory::CreateRect("TapToStart", canvas->GetTransform())->GetGameObject();
        overlay = overlayObject->AddComponent<DuzevIdaravUI>();
        overlay->Setup(quit, hint);
        engine::InjectGameObject(c, overlayObject);
        overlayObject->SetActive(true);
        app.Frames(2);
    }
    // Null when no modal is current, and also when the current one is of another type, so tests
    // assert on it before use.
    Modals::QuitModal* CurrentQuitModal() const { return dynamic_cast<Modals::QuitModal*>(modals->GetCurrent()); }

    std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
    std::shared_ptr<CountingManager> manager = std::make_shared<CountingManager>();
    std::shared_ptr<RecordingProcessor> processor = std::make_shared<RecordingProcessor>();
    // These plain pointers do not own what they point to. Once a test destroys overlayObject,
    // overlay must not be used any more.
    engine::GameObject* overlayObject = nullptr;
    engine::Button* quit = nullptr;
    engine::GameObject* hint = nullptr;
    DuzevIdaravUI* overlay = nullptr;
    Root::ScreensNavigator::Components::Header::Header* header = nullptr;
    std::shared_ptr<const Root::ScreensNavigator::Components::Header::HeaderSetup> defaultSetup;
};

// Follows the whole cycle: two quick presses, two quick closes, then a fresh press to show that
// the overlay is ready to ask again.
TEST_F(StairOverlayTest, ClosingTheQuitModalResumesOnceAndADoubleTapAsksOnce) {
    quit->Press();
    // No frame passes between the presses, so the second has to be turned away by state the first
    // press set within its own call.
    quit->Press();
    EXPECT_EQ(manager->pauses, 1);
    EXPECT_EQ(modals->GetQueueSize(), 1) << "one confirmation for a double tap";
    // 0.7 s outlasts the modal's 0.5 s fade, so the confirmation is fully shown before it is
    // answered.
    app.Seconds(0.7);
    Modals::QuitModal* modal = CurrentQuitModal();
    ASSERT_NE(modal, nullptr);
    modal->HandleCloseButtonClick();
    // The modal is already closing here, so this call must not raise a second close event; resumes
    // would then be 2.
    modal->HandleCloseButtonClick();
    app.Seconds(0.7);
    EXPECT_EQ(manager->resumes, 1);
    EXPECT_TRUE(processor->raised.empty());

    quit->Press();  // asks again once the first is answered
    // The count runs on from the start of the test: 1 from the double press and 1 from this one.
    // Were the open flag left set after the close, it would stay at 1.
    EXPECT_EQ(manager->pauses, 2);
    EXPECT_EQ(modals->GetQueueSize(), 1);
}

// The other answer to the confirmation: the modal leaves the queue as well, but the game stays
// paused.
TEST_F(StairOverlayTest, QuittingNeverResumesAndRaisesTheRewardWithTheInterstitialFirst) {
    quit->Press();
    app.Seconds(0.7);
    Modals::QuitModal* modal = CurrentQuitModal();
    ASSERT_NE(modal, nullptr);
    modal->HandleButtonClick();
    app.Seconds(0.7);
    EXPECT_EQ(manager->resumes, 0);
    // Compares the whole list: exactly one call, with interOnQuit false. A second call or a true
    // flag would both fail.
    EXPECT_EQ(processor->raised, std::vector<bool>{false});
    EXPECT_EQ(modals->GetQueueSize(), 0);
}

// Covers the overlay's life on the provider and the header, from its registration to its removal.
TEST_F(StairOverlayTest, TheStartHidesTheHintAndTheOverlayLeavesTheProviderWhenDestroyed) {
    // Only the overlay is registered at this point. Without it the start below would reach nobody.
    ASSERT_EQ(events->handlers.size(), 1u);
    EXPECT_TRUE(hint->ActiveSelf());
    events->StartGame();
    // Checked without advancing a frame, so the overlay has to hide the hint before its start task
    // first waits for anything.
    EXPECT_FALSE(hint->ActiveSelf());
    // Compares pointers, not contents: the active setup must be the very object the overlay holds.
    EXPECT_EQ(header->ActiveSetup(), overlay->GetHeaderSetup()) << "the overlay's layout is in front";
    EXPECT_EQ(overlay->GetHeaderSetup()->headerEnabled, false);
    EXPECT_EQ(overlay->GetHeaderSetup()->experienceBarEnabled, true);
    EXPECT_EQ(overlay->GetHeaderSetup()->propertiesPanelEnabled, false);
    engine::GameObject::Destroy(overlayObject);
    // Gives the destruction time to run the overlay's clean-up before the provider and the header
    // are checked.
    app.Frames(2);
    EXPECT_TRUE(events->handlers.empty());
    EXPECT_EQ(header->ActiveSetup(), defaultSetup) << "and gone with it";
}

// Goes through the three cases of the fixer's Update: a first material, a swapped one, and the
// same one again.
TEST(EyeMaterialFixerTest, ASwappedMaterialGetsTheTilingTheNextFrame) {
    engine::testing::TestApp t;
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::MeshGenerator::Quad(1, 1));
    auto* renderer = eye->AddComponent<engine::MeshRenderer>();
    auto first = std::make_shared<engine::Material>("Unlit/Texture");
    renderer->SetSharedMaterial(first);
    eye->AddComponent<NewQuorbelineEyeMaterialFixer>()->Setup({2, 3}, {0.25f, 0.5f});
    t.Frame();
    // The first material counts as a swap too, because the fixer starts with no remembered id.
    EXPECT_EQ(first->GetMainTextureScale(), engine::Vector2(2, 3));
    EXPECT_EQ(first->GetMainTextureOffset(), engine::Vector2(0.25f, 0.5f));

    auto second = std::make_shared<engine::Material>("Unlit/Texture");
    renderer->SetSharedMaterial(second);
    // Still the default right after the assignment: the fixer polls in Update and is not told
    // about the swap.
    EXPECT_EQ(second->GetMainTextureScale(), engine::Vector2(1, 1));
    t.Frame();
    EXPECT_EQ(second->GetMainTextureScale(), engine::Vector2(2, 3));
    EXPECT_EQ(second->GetMainTextureOffset(), engine::Vector2(0.25f, 0.5f));

    // Changed by hand on the same material: left alone, it is not a swap.
    second->SetMainTextureScale({5, 5});
    // The id is the one already remembered, so Update returns early and the 5 by 5 scale survives.
    t.Frame();
    EXPECT_EQ(second->GetMainTextureScale(), engine::Vector2(5, 5));
}

// Materials are compared by pointer, so the effect must hand the text the same objects it got in
// Setup, not copies.
TEST(CounterEffectTest, ComboAndDefaultSwitchTheTextMaterial) {
    engine::testing::TestApp t;
    // Starts before the combo material is made, so an error logged while making it is counted at
    // the end.
    engine::Log::Capture log;
    engine::Text* text = engine::UiFactory::CreateText("Counter", nullptr, "12", 40, Kit::Style::Palette::Ink);
    auto normal = std::make_shared<engine::Material>("Text");
    auto combo = DuzevIdaravCounterEffect::MakeComboMaterial();
    auto* effect = text->GetGameObject()->AddComponent<DuzevIdaravCounterEffect>();
    effect->Setup(normal, combo);
    t.Frame();
    // The normal material is in place after one frame, before either font call.
    EXPECT_EQ(text->GetMaterial(), normal);
    effect->SetComboFont();
    EXPECT_EQ(text->GetMaterial(), combo);
    effect->SetDefaultFont();
    EXPECT_EQ(text->GetMaterial(), normal);
    EXPECT_EQ(log.Count("error"), 0) << "the glow's shader is known: " << log.All();
}

}  // namespace
}  // namespace UI::MiniGames::Stair
