// A new player led through the home scene's first run by the tutorial hands, from a fresh install.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/FirstRunWalker.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/app/tutorial/TutorialStepNames.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/contexts/instances/ContextInstance.h"
#include "home/contexts/switchpanel/ContextSwitchPanel.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/PropertiesSet.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/hygiene/CleaningScreen.h"
#include "home/screens/hygiene/HygieneScreen.h"
#include "home/screens/hygiene/WashingScreen.h"
#include "care/washing/WashingUI.h"
#include "ui/kit/shelf/Shelf.h"
#include "home/screens/satiety/GrillButton.h"
#include "pet/food/FoodRecord.h"
#include "pet/food/IFoodService.h"
#include "ui/kit/shelf/ShelfCell.h"

namespace app {
namespace {

using Game::Contexts::ContextController::ContextType;
using UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen;
using UI::Scenes::Quorbeline::Screens::Cleaning::CleaningScreen;
using UI::Scenes::Quorbeline::Screens::Hygiene::HygieneScreen;
using UI::Scenes::Quorbeline::Screens::Washing::WashingScreen;
using HygieneType = HygieneScreen::HygieneContextType;
using Services::Tutorial::TutorialStep;
using Services::Tutorial::TutorialStepNames;
using Testing::FirstRunWalker;
using Gesture = FirstRunWalker::Gesture;
namespace fs = std::filesystem;

class FirstRunWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(walker.Start());
        walker.Project().Resolve<engine::SignalBus>()->Subscribe<Services::Tutorial::TutorialStepCompleted>(
            [this](const Services::Tutorial::TutorialStepCompleted& s) {
                steps.push_back(std::string(TutorialStepNames::NameOf(s.step)));
            });
        tutorials = walker.Project().Resolve<Services::Tutorial::ITutorialService>();
    }
    template <class T>
    float Need() {
        return walker.Project()
            .Resolve<Game::Services::Properties::IPropertiesService>()
            ->PropertiesSet()
            .Get<T>()
            ->Level()
            .Value();
    }
    ContextType Current() {
        auto system = walker.Home()->Resolve<Game::Contexts::ContextController::ContextControlSystem>();
        return system->CurrentContext() ? system->CurrentContext()->GetContextType() : ContextType::None;
    }
    FirstRunWalker::Hint Arrow(ContextType to) {
        return {.name = "the context arrow",
                .gesture = Gesture::Tap,
                .target = [this] {
                    return FirstRunWalker::Centre(
                        walker.Home()->Resolve<ContextSwitchPanel>()->RightButtonTutorial()->GetTransform());
                },
                .offset = {0, -92},
                .done = [this, to] { return Current() == to; },
                .maxRounds = 2};
    }

    // Notes where the showing hand is now, for a screenshot of the binary at this frame.
    void Shoot(std::string what) {
        engine::Image* hand = walker.WaitForHand();
        ASSERT_NE(hand, nullptr) << what;
        shots.push_back({walker.Frame(), FirstRunWalker::ScreenPoint(*hand->GetTransform()), std::move(what)});
    }

    FirstRunWalker walker;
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

TEST_F(FirstRunWalkTest, TheHandsLeadANewPlayerFromSqueezingThroughFeedingAndCleaningToWashing) {
    engine::Log::Capture log;
    EXPECT_EQ(Current(), ContextType::Mood);
    Shoot("the squeeze hand");
    ASSERT_TRUE(walker.Follow({.name = "squeezing",
                               .gesture = Gesture::Drag,
                               .target = [] { return engine::Vector2(270, 480); },
                               .offset = {0, -120},
                               .done = [this] { return Need<Game::Properties::MoodProperty>() > 0.99f; },
                               .maxRounds = 80}));
    walker.Seconds(0.5);
    EXPECT_EQ(steps, (std::vector<std::string>{"Squishing", "MoodContext"}));

    ASSERT_TRUE(walker.Follow(Arrow(ContextType::Satiety)));
    walker.Seconds(1);
    auto* satiety = FirstRunWalker::Find<SatietyScreen>();
    ASSERT_NE(satiety, nullptr);
    EXPECT_FALSE(satiety->Grill() && satiety->Grill()->GetGameObject()->ActiveInHierarchy()) << "no fridge button yet";
    auto foods = walker.Project().Resolve<Game::Services::Food::IFoodService>();
    Shoot("the feeding hand");
    ASSERT_TRUE(walker.Follow({.name = "feeding",
                               .gesture = Gesture::Drag,
                               .target = [&]() -> std::optional<engine::Vector2> {
                                   auto record = foods->GetFoodRecordsCount() > 0 ? foods->GetFoodRecordByIndex(0) : nullptr;
                                   auto* cell = record ? satiety->CellOf(record->type) : nullptr;
                                   if (!cell) return std::nullopt;
                                   return FirstRunWalker::ScreenPoint(*cell->GetTransform());
                               },
                               .done = [this] { return Need<Game::Properties::SatietyProperty>() >= 0.95f; },
                               .maxRounds = 30}));
    walker.Seconds(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"Squishing", "MoodContext", "Feeding", "SatietyContext"}));

    Shoot("the context arrow's hand");
    // Long enough for the binary's screenshot before the tap.
    walker.Seconds(0.5);
    ASSERT_TRUE(walker.Follow(Arrow(ContextType::Hygiene)));
    walker.Seconds(1);
    // A new player lands on the hygiene menu, where the hand points at cleaning.
    auto* menu = FirstRunWalker::Find<HygieneScreen>();
    ASSERT_NE(menu, nullptr) << "the hygiene context opens the menu while its tools are to learn";
    const auto tool = [](HygieneType type) -> std::optional<engine::Vector2> {
        auto* screen = FirstRunWalker::Find<HygieneScreen>();
        engine::Button* button = screen ? screen->GetButtonByType(type) : nullptr;
        if (!button || !button->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
        return FirstRunWalker::ScreenPoint(*button->GetTransform());
    };
    ASSERT_TRUE(walker.Follow({.name = "the cleaning button",
                               .gesture = Gesture::Tap,
                               .target = [&] { return tool(HygieneType::Cleaning); },
                               .done = [] { return FirstRunWalker::Find<CleaningScreen>() != nullptr; },
                               .maxRounds = 2}));
    walker.Seconds(1.5);
    // A new pet starts clean: with no dirt to pull, entering the cleaning scene teaches cleaning at once, and
    // no hand shows. The walker leaves by the close button itself.
    EXPECT_TRUE(tutorials->IsStepCompleted(TutorialStep::Cleaning));
    EXPECT_TRUE(walker.VisibleHands().empty());
    auto* cleaning = FirstRunWalker::Find<CleaningScreen>();
    ASSERT_NE(cleaning, nullptr);
    const auto close = FirstRunWalker::Centre(cleaning->GetTransform()->Find("SafeArea/Banner/CloseButton"));
    ASSERT_TRUE(close) << "the cleaning screen's close button";
    walker.Tap(*close);
    ASSERT_TRUE(walker.WaitUntil([] { return FirstRunWalker::Find<HygieneScreen>() != nullptr; }, 3));
    walker.Seconds(1);

    // No hand points at washing before the game flow: the walker presses it itself, behind the short door.
    EXPECT_TRUE(walker.VisibleHands().empty());
    const auto washing = tool(HygieneType::Washing);
    ASSERT_TRUE(washing);
    walker.Tap(*washing);
    ASSERT_TRUE(walker.WaitUntil([] { return FirstRunWalker::Find<WashingScreen>() != nullptr; }, 3));
    walker.Seconds(1.5);
    EXPECT_EQ(steps, (std::vector<std::string>{"Squishing", "MoodContext", "Feeding", "SatietyContext", "Cleaning"}));
    // The hand presses on the strip's first soap (the strip is made after the tutorial) and strokes it over
    // the pet; one stroke, as the hand shows it.
    ASSERT_TRUE(walker.Follow({.name = "soaping",
                               .gesture = Gesture::Drag,
                               .target = []() -> std::optional<engine::Vector2> {
                                   auto* ui = FirstRunWalker::Find<Game::Care::Washing::WashingUI>();
                                   auto* shelf = ui ? ui->Shelf() : nullptr;
                                   if (!shelf) return std::nullopt;
                                   for (int i = 0; i < shelf->CellsCount(); ++i)
                                       if (shelf->Item(i)->IsVisible())
                                           return FirstRunWalker::ScreenPoint(*shelf->Item(i)->GetTransform());
                                   return std::nullopt;
                               },
                               .done = {},
                               .maxRounds = 1}));

    std::map<std::string, int> actions;
    for (const std::string& action : walker.TutorialActions()) ++actions[action];
    for (const auto& [action, count] : actions) EXPECT_EQ(count, 1) << action;
    EXPECT_EQ(actions.size(), 5u) << "squishing, moodcontext, feeding, satietycontext and cleaning";
    end = walker.Frame();
    script = walker.TouchScript();
    // Something on the way updates the combined hygiene need directly (logged, and ignored by the need);
    // no other error.
    EXPECT_LE(log.Count("error"), log.Contains("Trying to update combined property") ? 1 : 0) << log.All();

    // The walk's touches as a touch script, replayed by the binary from a fresh data directory: the same
    // steps are stored, and its screenshots at the squeeze and feeding hints show the hand where the walker
    // saw it.
    const fs::path dir = fs::path(::testing::TempDir()) / ("first-run-binary-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    std::ofstream(dir / "walk.json") << script;
    const auto run = [&](const std::string& name, int frames) {
        const fs::path png = dir / (name + ".png");
        const std::string cmd = "env -u XDG_DATA_HOME HOME=" + (dir / "home").string() + " " + PET_PET_BINARY +
                                " --seed 1 --input " + (dir / "walk.json").string() + " --screenshot " + png.string() +
                                " --frames " + std::to_string(frames) + " --data-dir " + (dir / ("data-" + name)).string() +
                                " >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    // The hand's yellow, which nothing else near it shows.
    const auto handPixels = [](const engine::Texture2D& image, engine::Vector2 at) {
        int n = 0;
        for (int y = static_cast<int>(at.y) - 50; y <= static_cast<int>(at.y) + 50; ++y)
            for (int x = static_cast<int>(at.x) - 50; x <= static_cast<int>(at.x) + 50; ++x) {
                if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
                const engine::Color c = image.GetPixel(x, y);
                n += c.r > 0.9f && c.g > 0.6f && c.g < 0.9f && c.b < 0.45f;
            }
        return n;
    };
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const auto image = run("shot-" + std::to_string(i), shots[i].frame + 10);
        ASSERT_TRUE(image) << shots[i].what;
        EXPECT_GT(handPixels(*image, shots[i].hand), 200) << shots[i].what << " at frame " << shots[i].frame;
    }
    ASSERT_TRUE(run("end", end));
    auto saved = engine::KeyValueStore::Open(dir / "data-end" / "pet.db");
    for (const char* step : {"Squishing", "MoodContext", "Feeding", "SatietyContext", "Cleaning"})
        EXPECT_EQ(saved.GetInt(std::string("TUTORIAL/") + step, 0), 1) << step;
    EXPECT_EQ(saved.GetInt("TUTORIAL/Washing", 0), 0);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace
}  // namespace app
