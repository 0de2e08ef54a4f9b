// A new player led through the home scene's first run by the tutorial hands, from a fresh install.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/FirstRunWalker.h"
#include "app/testing/GamesWalk.h"
#include "app/testing/TutorialSave.h"
#include "care/washing/BubbleView.h"
#include "care/washing/FoamView.h"
#include "care/washing/ShowerView.h"
#include "care/washing/SoapingManager.h"
#include "care/washing/WashingScene.h"
#include "care/washing/WashingUI.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/KeyValueStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/app/tutorial/TutorialStepNames.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/contexts/instances/ContextInstance.h"
#include "home/contexts/switchpanel/ContextSwitchPanel.h"
#include "home/screens/EnergyScreen.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/hygiene/CleaningScreen.h"
#include "home/screens/hygiene/HygieneScreen.h"
#include "home/screens/hygiene/WashingScreen.h"
#include "home/screens/satiety/GardenButton.h"
#include "home/screens/satiety/GrillButton.h"
#include "pet/food/FoodRecord.h"
#include "pet/food/IFoodService.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/PropertiesSet.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "pet/washing/IWashingService.h"
#include "pet/washing/SoapRecord.h"
#include "ui/header/properties/PropertiesPanel.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/shelf/Shelf.h"
#include "ui/kit/shelf/ShelfCell.h"
#include "ui/kit/style/Metrics.h"
#include "ui/main/tabs/TabBarTab.h"
#include "ui/screens/fridge/FridgeScreen.h"
#include "ui/screens/fridge/SubstanceItem.h"
#include "ui/screens/melting/MeltingScreen.h"

namespace app {
namespace {

using Game::Contexts::ContextController::ContextType;
using UI::Scenes::Quorbeline::Screens::EnergyScreen;
using UI::Scenes::Quorbeline::Screens::Cleaning::CleaningScreen;
using UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen;
using UI::Scenes::Quorbeline::Screens::Hygiene::HygieneScreen;
using UI::Scenes::Quorbeline::Screens::Washing::WashingScreen;
using HygieneType = HygieneScreen::HygieneContextType;
using Configs::RemoteConfig::Data::Soaps::SoapType;
using Services::Tutorial::TutorialStep;
using Services::Tutorial::TutorialStepNames;
using Testing::FirstRunWalker;
using Gesture = FirstRunWalker::Gesture;
namespace fs = std::filesystem;

class FirstRunWalkTest : public ::testing::Test {
protected:
    void SetUp() override { Begin({}); }
    void Begin(FirstRunWalker::Options options) {
        walker.emplace(std::move(options));
        ASSERT_TRUE(walker->Start());
        walker->Project().Resolve<engine::SignalBus>()->Subscribe<Services::Tutorial::TutorialStepCompleted>(
            [this](const Services::Tutorial::TutorialStepCompleted& s) {
                steps.push_back(std::string(TutorialStepNames::NameOf(s.step)));
            });
        tutorials = walker->Project().Resolve<Services::Tutorial::ITutorialService>();
    }
    template <class T>
    float Need() {
        return walker->Project()
            .Resolve<Game::Services::Properties::IPropertiesService>()
            ->PropertiesSet()
            .Get<T>()
            ->Level()
            .Value();
    }
    ContextType Current() {
        auto system = walker->Home()->Resolve<Game::Contexts::ContextController::ContextControlSystem>();
        return system->CurrentContext() ? system->CurrentContext()->GetContextType() : ContextType::None;
    }
    FirstRunWalker::Hint Arrow(ContextType to) {
        return {
            .name = "the context arrow",
            .gesture = Gesture::Tap,
            .target =
                [this] {
                    return FirstRunWalker::Centre(
                        walker->Home()->Resolve<ContextSwitchPanel>()->RightButtonTutorial()->GetTransform());
                },
            .offset = {0, -92},
            .done = [this, to] { return Current() == to; },
            .maxRounds = 2};
    }

    // The washing scene's foam bubbles on the screen: those of the face still to lather, or every one
    // still lathered.
    enum class Foam { ToLather, Lathered };
    static std::vector<engine::Vector2> Bubbles(Foam which) {
        std::vector<engine::Vector2> points;
        auto scene = FirstRunWalker::SceneContainer("WashingContext");
        auto soaping = scene ? scene->TryResolve<Game::Care::Washing::SoapingManager>() : nullptr;
        auto camera =
            scene ? scene->TryResolve<engine::Camera>(Game::Care::Washing::WashingScene::kCameraId) : nullptr;
        auto* foam = soaping ? soaping->GetFoamView() : nullptr;
        if (!foam || !camera) return points;
        const bool lathered = which == Foam::Lathered;
        for (const auto& ref : lathered ? foam->BubbleViews() : soaping->SensorBubbles()) {
            auto* bubble = ref.Get();
            if (!bubble || bubble->IsActive() != lathered) continue;
            const engine::Vector3 at = camera->WorldToScreenPoint(bubble->GetTransform()->GetPosition());
            points.push_back({at.x, at.y});
        }
        return points;
    }

    // From a fresh install: the squeeze, the arrow to satiety, feeding, the arrow to hygiene and cleaning,
    // back on the hygiene menu.
    void SqueezeFeedAndClean() {
        EXPECT_EQ(Gauges(), 1) << "only the mood gauge";
        EXPECT_EQ(Current(), ContextType::Mood);
        Shoot("the squeeze hand");
        ASSERT_TRUE(walker->Follow({.name = "squeezing",
                                    .gesture = Gesture::Drag,
                                    .target = [] { return engine::Vector2(270, 480); },
                                    .offset = {0, -120},
                                    .done = [this] { return Need<Game::Properties::MoodProperty>() > 0.99f; },
                                    .maxRounds = 80}));
        walker->Seconds(0.5);
        EXPECT_EQ(steps, (std::vector<std::string>{"Squishing", "MoodContext"}));

        ASSERT_TRUE(walker->Follow(Arrow(ContextType::Satiety)));
        walker->Seconds(1);
        auto* satiety = FirstRunWalker::Find<SatietyScreen>();
        ASSERT_NE(satiety, nullptr);
        EXPECT_FALSE(satiety->Grill() && satiety->Grill()->GetGameObject()->ActiveInHierarchy())
            << "no fridge button yet";
        auto foods = walker->Project().Resolve<Game::Services::Food::IFoodService>();
        Shoot("the feeding hand");
        ASSERT_TRUE(walker->Follow(
            {.name = "feeding",
             .gesture = Gesture::Drag,
             .target = [&]() -> std::optional<engine::Vector2> {
                 auto record = foods->GetFoodRecordsCount() > 0 ? foods->GetFoodRecordByIndex(0) : nullptr;
                 auto* cell = record ? satiety->CellOf(record->type) : nullptr;
                 if (!cell) return std::nullopt;
                 return FirstRunWalker::ScreenPoint(*cell->GetTransform());
             },
             .done = [this] { return Need<Game::Properties::SatietyProperty>() >= 0.95f; },
             .maxRounds = 30}));
        walker->Seconds(1);
        EXPECT_EQ(steps, (std::vector<std::string>{"Squishing", "MoodContext", "Feeding", "SatietyContext"}));

        Shoot("the context arrow's hand");
        // Long enough for the binary's screenshot before the tap.
        walker->Seconds(0.5);
        ASSERT_TRUE(walker->Follow(Arrow(ContextType::Hygiene)));
        walker->Seconds(1);
        // A new player lands on the hygiene menu, where the hand points at cleaning.
        auto* menu = FirstRunWalker::Find<HygieneScreen>();
        ASSERT_NE(menu, nullptr) << "the hygiene context opens the menu while its tools are to learn";
        ASSERT_TRUE(walker->Follow({.name = "the cleaning button",
                                    .gesture = Gesture::Tap,
                                    .target = [&] { return Tool(HygieneType::Cleaning); },
                                    .done = [] { return FirstRunWalker::Find<CleaningScreen>() != nullptr; },
                                    .maxRounds = 2}));
        walker->Seconds(1.5);
        // A new pet starts clean: with no dirt to pull, entering the cleaning scene teaches cleaning at once,
        // and no hand shows. The walker leaves by the close button itself.
        EXPECT_TRUE(tutorials->IsStepCompleted(TutorialStep::Cleaning));
        EXPECT_TRUE(walker->VisibleHands().empty());
        auto* cleaning = FirstRunWalker::Find<CleaningScreen>();
        ASSERT_NE(cleaning, nullptr);
        const auto close =
            FirstRunWalker::Centre(cleaning->GetTransform()->Find("SafeArea/Banner/CloseButton"));
        ASSERT_TRUE(close) << "the cleaning screen's close button";
        walker->Tap(*close);
        ASSERT_TRUE(walker->WaitUntil([] { return FirstRunWalker::Find<HygieneScreen>() != nullptr; }, 3));
        walker->Seconds(1);
    }

    void EnterWashing() {
        // No hand points at washing before the game flow: the walker presses it itself, behind the short
        // door.
        EXPECT_TRUE(walker->VisibleHands().empty());
        const auto washing = Tool(HygieneType::Washing);
        ASSERT_TRUE(washing);
        walker->Tap(*washing);
        ASSERT_TRUE(walker->WaitUntil([] { return FirstRunWalker::Find<WashingScreen>() != nullptr; }, 3));
        walker->Seconds(1.5);
        EXPECT_EQ(steps, (std::vector<std::string>{"Squishing", "MoodContext", "Feeding", "SatietyContext",
                                                   "Cleaning"}));
    }

    // Soaping as the hand shows, scrubbing until the face is lathered, then the shower.
    void Wash() {
        // The hand presses on the strip's first soap (the strip is made after the tutorial) and strokes it
        // over the pet; one stroke, as the hand shows it.
        ASSERT_TRUE(walker->Follow(
            {.name = "soaping", .gesture = Gesture::Drag, .target = SoapCell, .done = {}, .maxRounds = 1}));
        // One stroke lathers little of the face: the player scrubs on, from the strip over the bare patches.
        for (int round = 0; round < 10 && !Soaped(); ++round) {
            const auto from = SoapCell();
            ASSERT_TRUE(from) << "the strip's soap";
            walker->Drag(Through(*from, Bubbles(Foam::ToLather)));
            walker->Seconds(0.5);
        }
        ASSERT_TRUE(Soaped()) << Bubbles(Foam::ToLather).size() << " bubbles of the face still bare";
        walker->Seconds(1);
        // The shower's hand now: it presses on the head and strokes the water over the pet, which the player
        // copies until the pet is washed.
        auto washing = walker->Project().Resolve<Game::Services::Washing::IWashingService>();
        const int blueSoap = washing->GetSoapRecordByType(SoapType::Blue)->resource;
        ASSERT_TRUE(
            walker->Follow({.name = "the shower",
                            .gesture = Gesture::Drag,
                            .target = ShowerGrip,
                            .done = [this] { return tutorials->IsStepCompleted(TutorialStep::Washing); },
                            .maxRounds = 12}));
        EXPECT_GT(Need<Game::Properties::WashingProperty>(), 0.99f);
        EXPECT_EQ(washing->GetSoapRecordByType(SoapType::Blue)->resource, blueSoap - 1)
            << "the tutorial's soap is charged";
        walker->Seconds(1);
        EXPECT_TRUE(tutorials->IsStepCompleted(TutorialStep::HygieneContext));
    }

    // The arrow to energy, the light switch, and the skip that follows it.
    void SleepAndSkip() {
        ASSERT_TRUE(walker->Follow(Arrow(ContextType::Energy)));
        walker->Seconds(1);
        auto* energy = FirstRunWalker::Find<EnergyScreen>();
        ASSERT_NE(energy, nullptr);
        // The switch's transform stands on its right edge: the hand is placed from there, the walker taps its
        // middle.
        constexpr float kUnit = UI::Kit::Style::Metrics::WorldUnit;
        const auto toggle = []() -> engine::Transform* {
            auto* screen = FirstRunWalker::Find<EnergyScreen>();
            return screen && screen->GetParts().lightSwitcher
                       ? screen->GetParts().lightSwitcher->GetTransform()
                       : nullptr;
        };
        ASSERT_TRUE(walker->Follow(
            {.name = "the light switch",
             .gesture = Gesture::Tap,
             .target = [&]() -> std::optional<engine::Vector2> {
                 return toggle() ? std::optional(FirstRunWalker::ScreenPoint(*toggle())) : std::nullopt;
             },
             .offset = {-0.8f * kUnit, -0.4f * kUnit},
             .done = [this] { return tutorials->IsStepCompleted(TutorialStep::Sleeping); },
             .maxRounds = 2,
             .tapAt = [&] { return FirstRunWalker::Centre(toggle()); }}));
        // Skips are instant by default, and the tutorial's is free: the night rewinds at once.
        EXPECT_TRUE(
            walker->WaitUntil([this] { return tutorials->IsStepCompleted(TutorialStep::TimeSkip); }, 10));
        EXPECT_TRUE(walker->WaitUntil([this] { return Current() == ContextType::Mood; }, 5));
        walker->Seconds(1);
    }

    // After the game flow, in satiety: the grill, a substance in the fridge, melting it, and the garden.
    void KitchenAndGarden() {
        ASSERT_TRUE(walker->WaitUntil([] { return FirstRunWalker::Find<SatietyScreen>() != nullptr; }, 5));
        walker->Seconds(1);
        // The buttons' hands stand on their transforms, at a corner; the walker taps their middles.
        const auto button = [](bool grill) -> engine::Button* {
            auto* screen = FirstRunWalker::Find<SatietyScreen>();
            engine::Component* part = !screen ? nullptr
                                      : grill ? static_cast<engine::Component*>(screen->Grill())
                                              : static_cast<engine::Component*>(screen->Garden());
            return part ? part->GetGameObject()->GetComponentInChildren<engine::Button>() : nullptr;
        };
        const auto at = [&](bool grill) -> std::optional<engine::Vector2> {
            engine::Button* b = button(grill);
            if (!b || !b->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
            return FirstRunWalker::ScreenPoint(*b->GetTransform());
        };
        const auto middle = [&](bool grill) {
            engine::Button* b = button(grill);
            return b ? FirstRunWalker::Centre(b->GetTransform()) : std::nullopt;
        };
        EXPECT_FALSE(at(false)) << "no garden button before the fridge is opened";
        Shoot("the grill's hand");
        // Long enough for the binary's screenshot before the tap.
        walker->Seconds(0.5);
        ASSERT_TRUE(walker->Follow(
            {.name = "the grill",
             .target = [&] { return at(true); },
             .done = [this] { return tutorials->IsStepCompleted(TutorialStep::FridgeOpening); },
             .maxRounds = 2,
             .tapAt = [&] { return middle(true); }}));
        // The garden button shows with its hand at once, under the fridge that opens.
        walker->Frames(2);
        ASSERT_TRUE(at(false)) << "the garden button";
        const auto handAt = [](engine::Vector2 point) {
            for (engine::Image* hand : FirstRunWalker::VisibleHands())
                if ((FirstRunWalker::ScreenPoint(*hand->GetTransform()) - point).Magnitude() < 6) return true;
            return false;
        };
        EXPECT_TRUE(handAt(*at(false))) << "a hand on the garden button";

        using UI::Screens::Fridge::FridgeScreen;
        ASSERT_TRUE(walker->WaitUntil([] { return FirstRunWalker::Find<FridgeScreen>() != nullptr; }, 3));
        ASSERT_TRUE(walker->Follow(
            {.name = "a substance",
             .target = []() -> std::optional<engine::Vector2> {
                 auto* fridge = FirstRunWalker::Find<FridgeScreen>();
                 if (!fridge || fridge->Items().empty() || !fridge->Items().front()) return std::nullopt;
                 return FirstRunWalker::ScreenPoint(*fridge->Items().front()->GetTransform());
             },
             .done = [this] { return tutorials->IsStepCompleted(TutorialStep::SubstanceChoosing); },
             .maxRounds = 2}));
        using UI::Screens::Melting::MeltingScreen;
        ASSERT_TRUE(walker->WaitUntil([] { return FirstRunWalker::Find<MeltingScreen>() != nullptr; }, 5));
        // The hand presses a tenth of the screen left of the middle and circles; the finger follows it round.
        ASSERT_TRUE(
            walker->Follow({.name = "melting",
                            .gesture = Gesture::Drag,
                            .target = []() -> std::optional<engine::Vector2> {
                                auto* screen = FirstRunWalker::Find<MeltingScreen>();
                                if (!screen) return std::nullopt;
                                return FirstRunWalker::ScreenPoint(*screen->GetTransform()->Find("SafeArea"));
                            },
                            .offset = {-0.1f * 1080, 0},
                            .done = [this] { return tutorials->IsStepCompleted(TutorialStep::Melting); },
                            .cycleSeconds = 5,
                            .maxRounds = 10}));
        // No hand shows the melted jelly's button: the walker takes it back to satiety itself.
        ASSERT_TRUE(walker->TapButton("DoneButton", 10));
        ASSERT_TRUE(walker->WaitUntil(
            [] { return !FirstRunWalker::Find<MeltingScreen>() && !FirstRunWalker::Find<FridgeScreen>(); },
            5));
        walker->Seconds(1);
        ASSERT_TRUE(walker->Follow(
            {.name = "the garden",
             .target = [&] { return at(false); },
             .done = [this] { return tutorials->IsStepCompleted(TutorialStep::GardenOpening); },
             .maxRounds = 2,
             .tapAt = [&] { return middle(false); }}));
    }

    static std::shared_ptr<Game::Care::Washing::SoapingManager> Soaping() {
        auto scene = FirstRunWalker::SceneContainer("WashingContext");
        return scene ? scene->TryResolve<Game::Care::Washing::SoapingManager>() : nullptr;
    }
    static bool Soaped() {
        auto soaping = Soaping();
        return soaping && soaping->IsSoapingFinished();
    }
    // The strip's first soap.
    static std::optional<engine::Vector2> SoapCell() {
        auto* ui = FirstRunWalker::Find<Game::Care::Washing::WashingUI>();
        auto* shelf = ui ? ui->Shelf() : nullptr;
        if (!shelf) return std::nullopt;
        for (int i = 0; i < shelf->CellsCount(); ++i)
            if (shelf->Item(i)->IsVisible())
                return FirstRunWalker::ScreenPoint(*shelf->Item(i)->GetTransform());
        return std::nullopt;
    }
    // Where the shower hand presses: on the shower head.
    static std::optional<engine::Vector2> ShowerGrip() {
        auto scene = FirstRunWalker::SceneContainer("WashingContext");
        auto camera =
            scene ? scene->TryResolve<engine::Camera>(Game::Care::Washing::WashingScene::kCameraId) : nullptr;
        auto* shower = FirstRunWalker::Find<Game::Care::Washing::ShowerView>();
        engine::BoxCollider* collider = shower ? shower->ShowerCollider() : nullptr;
        if (!camera || !collider) return std::nullopt;
        const engine::Vector3 at = camera->WorldToScreenPoint(collider->GetTransform()->GetPosition());
        return engine::Vector2{at.x, at.y};
    }
    // A finger's path from `from` through every point, nearest first, a few pixels a frame.
    static std::vector<engine::Vector2> Through(engine::Vector2 from, std::vector<engine::Vector2> points) {
        constexpr float kStep = 12;
        std::vector<engine::Vector2> path{from};
        while (!points.empty()) {
            const auto next =
                std::min_element(points.begin(), points.end(), [&](engine::Vector2 a, engine::Vector2 b) {
                    return (a - path.back()).Magnitude() < (b - path.back()).Magnitude();
                });
            const engine::Vector2 to = *next;
            points.erase(next);
            const engine::Vector2 at = path.back();
            const int steps = std::max(1, static_cast<int>(std::ceil((to - at).Magnitude() / kStep)));
            for (int i = 1; i <= steps; ++i) path.push_back(at + (to - at) * (static_cast<float>(i) / steps));
        }
        return path;
    }

    // The header's need gauges showing.
    static int Gauges() {
        auto* panel = FirstRunWalker::Find<UI::Components::PropertiesPanel::PropertiesPanel>();
        int shown = 0;
        if (panel)
            for (const auto& entry : panel->Entries())
                shown += entry.view.Get() && entry.view.Get()->ActiveInHierarchy();
        return shown;
    }

    // A tool's button on the hygiene menu, while it shows.
    static std::optional<engine::Vector2> Tool(HygieneType type) {
        auto* screen = FirstRunWalker::Find<HygieneScreen>();
        engine::Button* button = screen ? screen->GetButtonByType(type) : nullptr;
        if (!button || !button->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
        return FirstRunWalker::ScreenPoint(*button->GetTransform());
    }

    // Notes where the showing hand is now, for a screenshot of the binary at this frame.
    void Shoot(std::string what) {
        engine::Image* hand = walker->WaitForHand();
        ASSERT_NE(hand, nullptr) << what;
        shots.push_back(
            {walker->Frame(), FirstRunWalker::ScreenPoint(*hand->GetTransform()), std::move(what)});
    }

    std::optional<FirstRunWalker> walker;
    std::shared_ptr<Services::Tutorial::ITutorialService> tutorials;
    std::vector<std::string> steps;
    struct Shot {
        int frame;
        engine::Vector2 hand;
        std::string what;
    };
    std::vector<Shot> shots;
    int end = 0;
    std::string script;
};

TEST_F(FirstRunWalkTest, TheHandsLeadANewPlayerFromTheFirstSqueezeThroughEveryNeedToTheSkippedNight) {
    engine::Log::Capture log;
    ASSERT_NO_FATAL_FAILURE(SqueezeFeedAndClean());
    ASSERT_NO_FATAL_FAILURE(EnterWashing());
    ASSERT_NO_FATAL_FAILURE(Wash());
    ASSERT_NO_FATAL_FAILURE(SleepAndSkip());
    EXPECT_EQ(steps, (std::vector<std::string>{"Squishing", "MoodContext", "Feeding", "SatietyContext",
                                               "Cleaning", "Washing", "HygieneContext", "Sleeping",
                                               "TimeSkip", "EnergyContext"}));
    // Every need has its gauge now, and the games tab's hand takes over.
    EXPECT_EQ(Gauges(), 4);
    EXPECT_TRUE(walker->WaitForHand(3)) << "the games tab's hand";

    std::map<std::string, int> actions;
    for (const std::string& action : walker->TutorialActions()) ++actions[action];
    for (const auto& [action, count] : actions) EXPECT_EQ(count, 1) << action;
    EXPECT_EQ(actions.size(), steps.size());
    // The first-run feeding's shipped impact names the combined hygiene need, which no modification may
    // change (logged, and ignored); no other error.
    EXPECT_LE(log.Count("error"), log.Contains("Trying to update combined property") ? 1 : 0) << log.All();
}

// After the first game: the kitchen's hands, from a save with the care and the games learnt.
class FirstRunKitchenWalkTest : public FirstRunWalkTest {
protected:
    void SetUp() override {
        FirstRunWalker::Options options;
        options.save = [](engine::KeyValueStore& kv) {
            Testing::StoreTutorialDone(kv,
                                       {"FridgeOpening", "SubstanceChoosing", "Melting", "GardenOpening"});
        };
        Begin(std::move(options));
    }
};

TEST_F(FirstRunKitchenWalkTest, TheGrillASubstanceMeltingAndTheGardenAreShownInTurn) {
    // The daily reward greets a player past the first run's care.
    if (walker->FindButton("TakeItButton")) {
        ASSERT_TRUE(walker->TapButton("TakeItButton"));
    }
    const auto right =
        FirstRunWalker::Centre(walker->Home()->Resolve<ContextSwitchPanel>()->RightButton()->GetTransform());
    ASSERT_TRUE(right) << "the arrow to satiety";
    walker->Tap(*right);
    ASSERT_NO_FATAL_FAILURE(KitchenAndGarden());
    EXPECT_EQ(steps,
              (std::vector<std::string>{"FridgeOpening", "SubstanceChoosing", "Melting", "GardenOpening"}));
    EXPECT_EQ(walker->TutorialActions(),
              (std::vector<std::string>{"fridgeopening_completed", "substancechoosing_completed",
                                        "melting_completed", "gardenopening_completed"}));
}

// A new player's whole first run: the care of every need, the first game and the wardrobe until every tab is
// open, then the kitchen and the garden. Its touches, replayed by the binary from an empty data directory,
// give the same pictures and the same save.
class FirstRunWholeWalkTest : public FirstRunWalkTest {
protected:
    void SetUp() override {
        FirstRunWalker::Options options;
        options.everyFrame = [this] { watch(); };
        Begin(std::move(options));
    }
    Testing::TabLockWatch watch;
};

TEST_F(FirstRunWholeWalkTest, ANewPlayerIsLedToTheEndOfTheFirstRunAndTheBinaryReplaysIt) {
    engine::Log::Capture log;
    auto* wardrobe = Testing::FindTab("Customization");
    ASSERT_TRUE(wardrobe && wardrobe->IsLocked() && wardrobe->LockedImage());
    const engine::Vector2 padlock = *FirstRunWalker::Centre(wardrobe->LockedImage()->GetTransform());
    ASSERT_NO_FATAL_FAILURE(SqueezeFeedAndClean());
    ASSERT_NO_FATAL_FAILURE(EnterWashing());
    ASSERT_NO_FATAL_FAILURE(Wash());
    ASSERT_NO_FATAL_FAILURE(SleepAndSkip());
    ASSERT_TRUE(Testing::WalkGames(*walker, {.shoot = [this](const Testing::HandShot& shot) {
        shots.push_back({shot.frame, shot.hand, shot.what});
    }}));
    EXPECT_FALSE(watch.Broken()) << watch.Broken().value_or("");
    EXPECT_TRUE(Testing::LockedTabs().empty());
    const engine::Vector2 lastHand = shots.back().hand;

    // Back on the pet's tab: every gauge, and no hand until the kitchen's.
    const auto petTab = FirstRunWalker::Centre(Testing::FindTab("Quorbeline")->GetTransform());
    ASSERT_TRUE(petTab);
    walker->Tap(*petTab);
    walker->Seconds(2);
    EXPECT_EQ(Current(), ContextType::Mood);
    EXPECT_EQ(Gauges(), 4);
    EXPECT_TRUE(FirstRunWalker::VisibleHands().empty());
    const int rest = walker->Frame();
    const auto right =
        FirstRunWalker::Centre(walker->Home()->Resolve<ContextSwitchPanel>()->RightButton()->GetTransform());
    ASSERT_TRUE(right) << "the arrow to satiety";
    walker->Tap(*right);
    ASSERT_NO_FATAL_FAILURE(KitchenAndGarden());
    walker->Seconds(2);
    const int end = walker->Frame();

    std::map<std::string, int> actions;
    for (const std::string& action : walker->TutorialActions()) ++actions[action];
    for (const auto& [action, count] : actions) EXPECT_EQ(count, 1) << action;
    // One error is known on this way: the first-run feeding's shipped impact names the combined hygiene
    // need, which no modification may change; no other.
    EXPECT_LE(log.Count("error"), log.Contains("Trying to update combined property") ? 1 : 0) << log.All();

    // One run of the binary gives every picture: the hands as the walker saw them, the padlocks gone once
    // every tab is open, no hand back on the pet's tab, and at its end the same steps stored.
    const fs::path dir = fs::path(::testing::TempDir()) / ("first-run-binary-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    std::ofstream(dir / "walk.json") << walker->TouchScript();
    std::string cmd = "env -u XDG_DATA_HOME HOME=" + (dir / "home").string() + " " + PET_PET_BINARY +
                      " --seed 1 --input " + (dir / "walk.json").string() + " --data-dir " +
                      (dir / "data").string() + " --screenshot " + (dir / "end.png").string() + " --frames " +
                      std::to_string(end);
    const auto shotFile = [&](int frame) { return dir / ("frame-" + std::to_string(frame) + ".png"); };
    std::vector<int> frames{rest};
    for (const Shot& shot : shots) frames.push_back(shot.frame + 10);
    for (int frame : frames) cmd += " --shot " + std::to_string(frame) + ":" + shotFile(frame).string();
    cmd += " >" + (dir / "run.log").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const auto picture = [&](int frame) {
        auto image = engine::Texture2D::LoadFromFile(shotFile(frame).string());
        EXPECT_TRUE(image) << "frame " << frame;
        return image;
    };
    // The hand's yellow, which the padlock shares and nothing else near either shows.
    const auto yellow = [](const engine::Texture2D& image, engine::Vector2 at, int radius) {
        int n = 0;
        for (int y = static_cast<int>(at.y) - radius; y <= static_cast<int>(at.y) + radius; ++y)
            for (int x = static_cast<int>(at.x) - radius; x <= static_cast<int>(at.x) + radius; ++x) {
                if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
                const engine::Color c = image.GetPixel(x, y);
                n += c.r > 0.9f && c.g > 0.6f && c.g < 0.9f && c.b < 0.45f;
            }
        return n;
    };
    for (const Shot& shot : shots) {
        const auto image = picture(shot.frame + 10);
        if (!image) continue;
        EXPECT_GT(yellow(*image, shot.hand, 50), 200) << shot.what << " at frame " << shot.frame;
    }
    const auto first = picture(shots.front().frame + 10);
    const auto resting = picture(rest);
    ASSERT_TRUE(first && resting);
    EXPECT_GT(yellow(*first, padlock, 12), 20) << "the wardrobe's padlock at the first hand";
    EXPECT_LT(yellow(*resting, padlock, 12), 5) << "no padlock once every tab is open";
    EXPECT_LT(yellow(*resting, lastHand, 50), 20) << "no hand on the pet's tab";
    auto saved = engine::KeyValueStore::Open(dir / "data" / "pet.db");
    for (const std::string& step : steps) EXPECT_EQ(saved.GetInt("TUTORIAL/" + step, 0), 1) << step;
    // A failed run's pictures and log stay for a look.
    if (HasFailure()) {
        ADD_FAILURE() << "the replay's pictures are in " << dir;
        return;
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace
}  // namespace app
