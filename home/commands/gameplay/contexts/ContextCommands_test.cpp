/*
 * Runs the context commands on a test bed whose advertisements, remote settings, statistics and
 * tutorial state the tests set or read, and checks the need screen shown and the context scenes
 * loaded. Await and Execute hand back the error text, empty on success, while Start lets a command
 * run on so a test can look in the middle of it. Some screens load their scenes after the command
 * has ended, so many checks come after a number of frames. The fixture's tests start from the home
 * scene loaded in SetUp; the last two build their own bed with other options.
 */
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "care/mesh/SquishableMeshUpdater.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "care/washing/SoapingManager.h"
#include "pet/washing/SoapConfig.h"
#include "home/commands/gameplay/contexts/ApplyCleaningContext.h"
#include "home/commands/gameplay/contexts/ApplyEnergyContext.h"
#include "home/commands/gameplay/contexts/ApplyHygieneContext.h"
#include "home/commands/gameplay/contexts/ApplyMoodContext.h"
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"
#include "home/commands/gameplay/contexts/ApplyWashingContext.h"
#include "home/contexts/instances/HygieneContext.h"
#include "home/screens/EnergyScreen.h"
#include "home/screens/MoodScreen.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/hygiene/CleaningScreen.h"
#include "home/screens/hygiene/DoorShelf.h"
#include "home/screens/hygiene/HygieneScreen.h"
#include "home/screens/hygiene/WashingScreen.h"
#include "home/testing/ContextsTestBed.h"

namespace Game::Commands::Gameplay::Contexts {
namespace {

using Game::Contexts::ContextController::ContextType;
using Game::Home::Testing::ContextsTestBed;
using UI::Scenes::Quorbeline::Screens::EnergyScreen;
using UI::Scenes::Quorbeline::Screens::MoodScreen;
using UI::Scenes::Quorbeline::Screens::Cleaning::CleaningScreen;
using UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen;
using UI::Scenes::Quorbeline::Screens::Hygiene::HygieneScreen;
using UI::Scenes::Quorbeline::Screens::Washing::WashingScreen;
using HygieneType = HygieneScreen::HygieneContextType;

class ContextCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { bed.LoadHome(); }
    // Opens the hygiene menu and gives its scene time to load. The result is null when another
    // screen is shown, so callers assert on it first.
    HygieneScreen* Hygiene() {
        EXPECT_EQ(bed.Execute<ApplyHygieneContext>(), "");
        bed.Frames(30);
        return bed.Need<HygieneScreen>();
    }
    // Presses a tool in the menu and waits for the switch. The menu may be gone afterwards,
    // replaced by the tool's screen, so later steps ask the bed for the current screen.
    std::string Select(HygieneScreen* menu, HygieneType type) {
        std::string error = bed.Await(menu->SelectProperty(type));
        bed.Frames(30);
        return error;
    }

    ContextsTestBed bed;
};

// Switch numbers of one session at which an interstitial is offered.
TEST_F(ContextCommandsTest, InterstitialsFollowTheSessionsFirstSwitchAndThenEveryNth) {
    struct Row {
        const char* name;
        int session;
        int first;
        int follow;
        int each;
        bool afterActivity;
        bool activated;
        std::vector<std::string> expected;
    };
    // With first 3 and each 2, switches 3, 5 and 7 lie 0, 2 and 4 past the first and divide by 2;
    // 4 and 6 do not.
    const std::vector<std::string> at357{"3", "5", "7"};
    // The third row takes follow 4 in session 2 and so expects 4, 6 and 8. With each at 0, the
    // exact match at 3 is the one offer. The fourth row asks for an activity that is not flagged,
    // which blocks all eight switches.
    for (const Row& row : {Row{"first session, every 2", 1, 3, 9, 2, false, false, at357},
                           Row{"first session, only the first", 1, 3, 9, 0, false, false, {"3"}},
                           Row{"a later session", 2, 9, 4, 2, false, false, {"4", "6", "8"}},
                           Row{"not after the player's activity", 1, 3, 9, 2, true, false, {}},
                           Row{"after the player's activity", 1, 3, 9, 2, true, true, at357}}) {
        SCOPED_TRACE(row.name);
        bed.session->session = row.session;
        // The rows share one bed: without this the second row would start at switch 9.
        bed.stats->count = 0;
        bed.ads->interstitials.clear();
        bed.remote->values = {{"interEachContextSwitch", row.each},
                              {"firstSessionInterAfterContextsSwitch", row.first},
                              {"followSessionInterAfterContextsSwitch", row.follow},
                              {"interAfterContextActivity", row.afterActivity}};
        std::vector<std::string> offeredAt;
        for (int n = 1; n <= 8; ++n) {
            // A new command for each switch, so the running number can't live in the command; it
            // comes from bed.stats.
            auto command = Utils::Commands::Command::Create<ApplyEnergyContext>(*bed.home);
            command->SetActivationFlag(row.activated);
            const auto before = bed.ads->interstitials.size();
            ASSERT_EQ(bed.Await(command->Execute()), "");
            if (bed.ads->interstitials.size() > before) offeredAt.push_back(std::to_string(n));
        }
        EXPECT_EQ(offeredAt, row.expected);
        EXPECT_EQ(bed.stats->count, 8);
        EXPECT_EQ(bed.stats->active, ContextType::Energy);
    }
}

TEST_F(ContextCommandsTest, TheInterstitialsPlacementNamesTheContext) {
    // With 1 and 1 both switches are due: the first at distance 0, the second at distance 1.
    bed.remote->values["firstSessionInterAfterContextsSwitch"] = 1;
    bed.remote->values["interEachContextSwitch"] = 1;
    ASSERT_EQ(bed.Execute<ApplyMoodContext>(), "");
    ASSERT_EQ(bed.Execute<ApplyWashingContext>(), "");
    EXPECT_EQ(bed.ads->interstitials, (std::vector<std::string>{"contextChangedToMood", "contextChangedToWashing"}));
}

// Mood loads its scene and satiety unloads it as awaited steps of the command, so the checks need
// no extra frames.
TEST_F(ContextCommandsTest, MoodSatietyMoodUnloadsAndReloadsTheMoodScene) {
    ASSERT_EQ(bed.Execute<ApplyMoodContext>(), "");
    EXPECT_NE(bed.Need<MoodScreen>(), nullptr);
    EXPECT_EQ(bed.LoadedContexts(), std::vector<ContextType>{ContextType::Mood});
    ASSERT_EQ(bed.Execute<ApplySatietyContext>(), "");
    EXPECT_NE(bed.Need<SatietyScreen>(), nullptr);
    EXPECT_TRUE(bed.LoadedContexts().empty());
    ASSERT_EQ(bed.Execute<ApplyMoodContext>(), "");
    EXPECT_EQ(bed.LoadedContexts(), std::vector<ContextType>{ContextType::Mood});
    ASSERT_EQ(bed.Execute<ApplyEnergyContext>(), "");
    EXPECT_NE(bed.Need<EnergyScreen>(), nullptr);
    EXPECT_EQ(bed.needs->GetStackSize(), 1) << "each screen replaces the last";
}

// One context scene at a time: the washing screen's scene replaces the mood scene, so coming back to mood
// loads it again.
TEST_F(ContextCommandsTest, WashingReplacesTheMoodSceneAndMoodComesBackLoaded) {
    ASSERT_EQ(bed.Execute<ApplyMoodContext>(), "");
    ASSERT_EQ(bed.Execute<ApplyWashingContext>(), "");
    // The washing command ends with the screen; the screen's own scene load needs these frames.
    bed.Frames(30);
    EXPECT_NE(bed.Need<WashingScreen>(), nullptr);
    EXPECT_EQ(bed.LoadedContexts(), std::vector<ContextType>{ContextType::Washing});
    ASSERT_EQ(bed.Execute<ApplyMoodContext>(), "");
    bed.Frames(30);
    EXPECT_EQ(bed.LoadedContexts(), std::vector<ContextType>{ContextType::Mood});
}

TEST_F(ContextCommandsTest, TheHygieneMenuLeadsIntoCleaningAndWashingAndBack) {
    HygieneScreen* menu = Hygiene();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(bed.LoadedContexts(), std::vector<ContextType>{ContextType::Hygiene});
    EXPECT_EQ(Select(menu, HygieneType::Cleaning), "");
    auto* cleaning = bed.Need<CleaningScreen>();
    ASSERT_NE(cleaning, nullptr);
    EXPECT_EQ(bed.LoadedContexts(), std::vector<ContextType>{ContextType::Cleaning});
    EXPECT_EQ(bed.analytics->Events().back().action, "cleaning_opened");

    EXPECT_EQ(bed.Await(cleaning->HandleClosePress()), "");
    bed.Frames(30);
    ASSERT_NE(bed.Need<HygieneScreen>(), nullptr);
    EXPECT_EQ(bed.LoadedContexts(), std::vector<ContextType>{ContextType::Hygiene});
    // One entry in all: the switches themselves offered nothing, and leaving cleaning offered its
    // own.
    EXPECT_EQ(bed.ads->interstitials, std::vector<std::string>{"cleaningEnd"});
}

// While a hygiene tool is still to learn, the context shows the menu its opening hands point into.
TEST_F(ContextCommandsTest, TheHygieneContextOpensTheMenuUntilCleaningAndWashingAreLearnt) {
    using ::Services::Tutorial::TutorialStep;
    using Step = std::set<TutorialStep>;
    struct Row {
        const char* name;
        Step completed;
        bool menu;
    };
    for (const Row& row : {Row{"a new player", {}, true},
                           Row{"cleaning learnt", {TutorialStep::Cleaning}, true},
                           Row{"washing learnt alone", {TutorialStep::Washing}, true},
                           Row{"both learnt", {TutorialStep::Cleaning, TutorialStep::Washing}, false}}) {
        SCOPED_TRACE(row.name);
        bed.tutorial->completed = row.completed;
        // Leaves the screen of the row before, so that what is shown below comes from this row.
        ASSERT_EQ(bed.Execute<ApplyMoodContext>(), "");
        Game::Contexts::ContextController::ContextsInstances::HygieneContext hygiene;
        ASSERT_EQ(bed.Await(hygiene.ChangeContext(*bed.home, true)), "");
        bed.Frames(30);
        // Learning one tool is not enough, whichever it is: just the last row skips the menu and
        // goes to washing.
        EXPECT_EQ(bed.Need<HygieneScreen>() != nullptr, row.menu);
        EXPECT_EQ(bed.Need<WashingScreen>() != nullptr, !row.menu);
        EXPECT_EQ(bed.LoadedContexts(), std::vector<ContextType>{row.menu ? ContextType::Hygiene : ContextType::Washing});
    }
}

TEST_F(ContextCommandsTest, TwoWashingPressesRunTheCommandOnceAndAFailedOneLetsTheNextRetry) {
    HygieneScreen* menu = Hygiene();
    ASSERT_NE(menu, nullptr);
    const int before = bed.stats->count;
    // Neither call is awaited, so the second press comes while the first may still be under way.
    auto first = bed.Start(menu->SelectProperty(HygieneType::Washing));
    auto second = bed.Start(menu->SelectProperty(HygieneType::Washing));
    bed.Frames(30);
    EXPECT_TRUE(first->done && second->done);
    // Both presses end, yet one switch is counted, so the second ran no command of its own.
    EXPECT_EQ(bed.stats->count, before + 1);
    EXPECT_NE(bed.Need<WashingScreen>(), nullptr);

    menu = Hygiene();
    ASSERT_NE(menu, nullptr);
    // Set after the menu is back: leaving washing offers an interstitial too, and holding that one
    // would keep Hygiene from finishing.
    bed.ads->hold = true;
    // First 0 and each 1 make every switch due, whatever the count has reached by now.
    bed.remote->values["firstSessionInterAfterContextsSwitch"] = 0;
    bed.remote->values["interEachContextSwitch"] = 1;
    // The interstitial fails: so does the command.
    auto failing = bed.Start(menu->SelectProperty(HygieneType::Cleaning));
    // The exception comes out of the wait in BeforeNavigation, before any screen is replaced, so
    // the same menu can be pressed again.
    bed.ads->gate.TrySetException(std::make_exception_ptr(std::runtime_error("no ad")));
    bed.Frames(5);
    EXPECT_NE(failing->error.find("no ad"), std::string::npos) << failing->error;
    EXPECT_EQ(menu->CurrentContextType(), HygieneType::None) << "the next press tries again";
    // The retry is due an interstitial as well and must get through it this time.
    bed.ads->hold = false;
    EXPECT_EQ(Select(menu, HygieneType::Cleaning), "");
    EXPECT_NE(bed.Need<CleaningScreen>(), nullptr);
}

TEST_F(ContextCommandsTest, TheLeftDoorStaysShutUntilTheGameFlowTutorialIsDone) {
    // A door counts as open once turned by more than 170 degrees from rest. One that is not found
    // counts as shut, so the completed round is what proves the left door is there.
    auto opened = [](HygieneScreen* menu, const char* door) {
        auto* t = menu->GetTransform()->Find(std::string("SafeArea/Cabinet/") + door);
        return t && engine::Quaternion::Angle(t->GetLocalRotation(), engine::Quaternion::Identity()) > 170;
    };
    for (bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "after the tutorial" : "during the tutorial");
        bed.tutorial->gameFlowCompleted = completed;
        // Takes the last round's menu off the screen, so each round opens a new one under its own
        // tutorial state.
        ASSERT_EQ(bed.Execute<ApplyEnergyContext>(), "");
        HygieneScreen* menu = Hygiene();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(opened(menu, "DoorShelfRight"));
        EXPECT_EQ(opened(menu, "DoorShelfLeft"), completed);
    }
}

// While the left shelf stays shut for the first run, its short door leaves the washing tool in reach; the
// generic door covers it.
TEST_F(ContextCommandsTest, TheShortTutorialDoorLeavesTheWashingToolUncovered) {
    bed.tutorial->gameFlowCompleted = false;
    HygieneScreen* menu = Hygiene();
    ASSERT_NE(menu, nullptr);
    // Corners 0 and 2 are taken as the lowest and highest point, which holds for a rectangle that
    // is not rotated.
    const auto bounds = [](const engine::Transform* t) {
        const auto corners = t->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return std::pair{engine::Vector2(corners[0].x, corners[0].y), engine::Vector2(corners[2].x, corners[2].y)};
    };
    // Rectangles that only share an edge do not overlap: for x from 0 to 10 and from 10 to 20, 10
    // < 10 is false.
    const auto overlaps = [&](const engine::Transform* a, const engine::Transform* b) {
        const auto [aMin, aMax] = bounds(a);
        const auto [bMin, bMax] = bounds(b);
        return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
    };
    engine::Transform* door = menu->GetTransform()->Find("SafeArea/Cabinet/DoorShelfLeft");
    ASSERT_NE(door, nullptr);
    const engine::Transform* washing = menu->GetButtonByType(HygieneType::Washing)->GetTransform();
    const engine::Transform* toothbrush = menu->GetTransform()->Find("SafeArea/Cabinet/ToothbrushButton");
    ASSERT_NE(toothbrush, nullptr);
    EXPECT_TRUE(overlaps(door->Find("GenericDoor"), washing));
    menu->DoorShelfLeft()->SetActiveShortTutorDoor();
    const engine::Transform* shortDoor = door->Find("ShortTutorDoor");
    ASSERT_TRUE(shortDoor->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(door->Find("GenericDoor")->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(overlaps(shortDoor, washing));
    EXPECT_TRUE(overlaps(shortDoor, toothbrush)) << "the locked tool under it stays hidden";
}

TEST_F(ContextCommandsTest, ALockedToolOpensTheTasksScreenOverTheMenu) {
    HygieneScreen* menu = Hygiene();
    ASSERT_NE(menu, nullptr);
    menu->HandleLockedPress();
    bed.Frames(5);
    // The tasks screen lands on the root stack, not on the need-screen stack the menu sits on.
    EXPECT_NE(dynamic_cast<UI::Root::ScreensNavigator::Screens::Main::Testing::StandInTasksScreen*>(
                  bed.rootScreens->GetCurrent()),
              nullptr);
    EXPECT_EQ(bed.Need<HygieneScreen>(), menu) << "the menu stays under it";
}

TEST_F(ContextCommandsTest, LeavingWashingOffersItsInterstitialBeforeItsSceneGoes) {
    ASSERT_EQ(bed.Execute<ApplyWashingContext>(), "");
    bed.Frames(30);
    ASSERT_TRUE(bed.IsLoaded(ContextType::Washing));
    bed.ads->hold = true;
    // Started, not awaited: NavigateTo waits for the washing screen to go, and that screen waits
    // for its interstitial.
    auto back = bed.Start(Utils::Commands::Command::Create<ApplyHygieneContext>(*bed.home)->Execute());
    bed.Frames(10);
    EXPECT_EQ(bed.ads->interstitials, std::vector<std::string>{"washingEnd"});
    EXPECT_TRUE(bed.IsLoaded(ContextType::Washing)) << "still there while the advertisement shows";
    bed.ads->Release();
    bed.Frames(30);
    EXPECT_TRUE(back->done);
    EXPECT_EQ(bed.LoadedContexts(), std::vector<ContextType>{ContextType::Hygiene});
}

TEST_F(ContextCommandsTest, SoapingThePetIsTheWashingActivity) {
    ASSERT_EQ(bed.Execute<ApplyWashingContext>(), "");
    bed.Frames(30);
    auto& manager = engine::SceneManager::Current();
    // The manager belongs to the washing scene, so it is resolved from that scene's container and
    // not from home's.
    auto washing = manager.GetContainerFor(engine::GameObject::Find("WashingContext"));
    ASSERT_NE(washing, nullptr);
    // Opening the context is not an activity by itself, so the change below is due to the bubble.
    EXPECT_FALSE(bed.system->IsContextActivated());
    washing->Resolve<Game::Care::Washing::SoapingManager>()->AddBubble(
        {}, Game::Services::Washing::SoapConfig(Game::Services::Washing::SoapType::Blue));
    EXPECT_TRUE(bed.system->IsContextActivated());
}

// Switches asked for while an interstitial holds the first run after it, in order.
TEST_F(ContextCommandsTest, ASwitchDuringAHeldInterstitialEndsOnTheLastContext) {
    // Makes the very first switch due, so mood stops at its interstitial before its screen is
    // shown.
    bed.remote->values["firstSessionInterAfterContextsSwitch"] = 1;
    bed.ads->hold = true;
    auto mood = bed.Start(Utils::Commands::Command::Create<ApplyMoodContext>(*bed.home)->Execute());
    // Queued behind mood: its work has not begun, so BeforeNavigation has not counted it yet.
    auto satiety = bed.Start(Utils::Commands::Command::Create<ApplySatietyContext>(*bed.home)->Execute());
    bed.Frames(5);
    EXPECT_FALSE(mood->done);
    EXPECT_EQ(bed.stats->count, 1) << "satiety waits its turn";
    bed.ads->Release();
    bed.Frames(30);
    EXPECT_TRUE(mood->done && satiety->done);
    EXPECT_NE(bed.Need<SatietyScreen>(), nullptr);
    EXPECT_EQ(bed.needs->GetStackSize(), 1);
    // Satiety's unloading ran after mood's loading; the other way round, the mood scene would be
    // left over.
    EXPECT_TRUE(bed.LoadedContexts().empty()) << "the mood scene loaded and went again";
    EXPECT_EQ(bed.stats->active, ContextType::Satiety);
}

TEST_F(ContextCommandsTest, ASubContextScreenWhoseSceneFailsIsStillShown) {
    engine::SceneRegistry::Register("CleaningContext",
                                    [](engine::SceneBuildContext&) { throw std::runtime_error("no tweezers"); });
    engine::Log::Capture capture;
    // The command succeeds although the scene does not: the failure shows up in the log below.
    ASSERT_EQ(bed.Execute<ApplyCleaningContext>(), "");
    bed.Frames(30);
    auto* cleaning = bed.Need<CleaningScreen>();
    ASSERT_NE(cleaning, nullptr);
    auto* group = cleaning->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1) << "its appearance completed";
    EXPECT_GE(capture.Count("error"), 1);
    EXPECT_EQ(bed.Await(cleaning->HandleClosePress()), "");
    bed.Frames(30);
    EXPECT_NE(bed.Need<HygieneScreen>(), nullptr);
}

// The main game state names the first context (the mini-game's mood, the garden's satiety), or none.
TEST(ContextStartTest, TheHomeSceneOpensOnTheContextItIsGivenAndCountsIt) {
    struct Row {
        ContextType initial;
        ContextType shown;
    };
    for (const Row row : {Row{ContextType::Mood, ContextType::Mood}, Row{ContextType::Satiety, ContextType::Satiety},
                          Row{ContextType::None, ContextType::Mood}}) {
        SCOPED_TRACE(static_cast<int>(row.initial));
        // A bed for each row, since the first context is opened as the home scene starts.
        ContextsTestBed bed({.activateDefault = true});
        const ContextType initial = row.initial;
        bed.LoadHome([initial](engine::Container& c) {
            // Bound under the id by which the home scene gets its first context; None is bound as
            // well, and ends in mood.
            c.BindValue(initial).WithId(
                std::string(Game::Contexts::ContextController::ContextControlSystem::INITIAL_CONTEXT_ID));
        });
        bed.Frames(30);
        EXPECT_EQ(bed.stats->active, row.shown);
        EXPECT_EQ(bed.stats->count, 1) << "the first context counts as a switch";
        EXPECT_EQ(bed.Need<MoodScreen>() != nullptr, row.shown == ContextType::Mood);
        EXPECT_EQ(bed.Need<SatietyScreen>() != nullptr, row.shown == ContextType::Satiety);
        EXPECT_EQ(bed.LoadedContexts().size(), row.shown == ContextType::Mood ? 1u : 0u);
    }
}

// Through the real commands, the body never carries two squishable updaters and the fingers are never
// heard by two squishing managers.
TEST(ContextSquishingTest, OneSquishingCoreAtATime) {
    ContextsTestBed bed({.withPet = true});
    bed.LoadHome();
    ASSERT_NE(bed.petView, nullptr);
    auto* body = bed.petView->UpdateableMesh();
    auto squishables = [body] {
        int n = 0;
        for (const auto& updater : body->MeshUpdaters())
            if (std::dynamic_pointer_cast<Game::Care::SquishableMeshUpdater>(updater)) ++n;
        return n;
    };
    EXPECT_EQ(squishables(), 0) << "the home scene squeezes nothing itself";
    EXPECT_TRUE(bed.input->down.empty());

    struct Step {
        const char* name;
        std::function<std::string()> run;
        int updaters;
        // Expected size of bed.input->down, which counts each listener there, whether or not it is
        // a squishing manager.
        int managers;
    };
    // Shared by the two lambdas below: hygiene stores the current menu, select presses in it.
    HygieneScreen* menu = nullptr;
    auto hygiene = [&] {
        std::string e = bed.Execute<ApplyHygieneContext>();
        bed.Frames(30);
        menu = bed.Need<HygieneScreen>();
        return e;
    };
    auto select = [&](HygieneType type) {
        // Comes back as an error text, so the step fails its check instead of using a null menu.
        if (!menu) return std::string("no menu");
        std::string e = bed.Await(menu->SelectProperty(type));
        bed.Frames(30);
        return e;
    };
    // The order matters. Each select needs the menu the step before it opened, and hygiene expects
    // 0 and 0, so an updater or listener left behind by the context before shows there. Mood comes
    // a second time to prove that the core can be set up again after being taken down.
    const std::vector<Step> steps{
        {"mood", [&] { return bed.Execute<ApplyMoodContext>(); }, 1, 1},
        {"hygiene", hygiene, 0, 0},
        // Washing: the squeezing, soaping straight on the body and the shower's pointer router.
        {"washing", [&] { return select(HygieneType::Washing); }, 1, 3},
        {"hygiene again", hygiene, 0, 0},
        // The tweezers' processor is the one listener there: cleaning has no squishing manager.
        {"cleaning", [&] { return select(HygieneType::Cleaning); }, 1, 1},
        {"hygiene once more", hygiene, 0, 0},
        {"mood again", [&] { return bed.Execute<ApplyMoodContext>(); }, 1, 1},
        {"satiety", [&] { return bed.Execute<ApplySatietyContext>(); }, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(step.run(), "");
        // Screens that load or unload after the command get these frames before the counts are
        // read.
        bed.Frames(5);
        EXPECT_EQ(squishables(), step.updaters);
        EXPECT_EQ(static_cast<int>(bed.input->down.size()), step.managers);
    }
}

}  // namespace
}  // namespace Game::Commands::Gameplay::Contexts
