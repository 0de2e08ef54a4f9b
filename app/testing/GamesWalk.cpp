/*
 * Plays the games part of the tutorial from the games tab through one crossing in Plank, the
 * level's rewards, the tasks button and the wardrobe to a tab bar with nothing locked. GamesWalk
 * runs its stages in a fixed order, each starting from the screen the one before left, and a
 * failed stage ends the walk. The stages share one StepLog, which hears step signals only from the
 * moment it is built, so the walk has to begin before the first step it expects. TabLockWatch
 * works apart from the walk: called again and again, it checks the locks until the games tab
 * opens.
 */
#include "app/testing/GamesWalk.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "contracts/customization/service/CustomizationExtensions.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "customization/presenter/collectables/CustomizationCollectable.h"
#include "customization/screens/CustomizationControls.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "customization/screens/CustomizationScreen.h"
#include "customization/screens/CustomizationSlider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/GameFlowTutorialCompleted.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/app/tutorial/TutorialStepNames.h"
#include "minigames/gamestab/MiniGameItem.h"
#include "pet/experience/IExperienceService.h"
#include "progression/experience/GameTasksButton.h"
#include "ui/kit/style/Metrics.h"
#include "ui/main/tabs/TabBar.h"
#include "ui/notifications/GameNotificationScreen.h"
#include "ui/main/tabs/TabBarTab.h"

namespace app::Testing {

using UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::TabBar;
using UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::TabBarTab;

namespace {

using Services::Tutorial::TutorialStepNames;
using UI::Root::GameNotificationsNavigator::Screens::GameNotificationScreen;
using UI::Root::ScreensNavigator::Components::Experience::GameTasksButton;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationItemsScreen;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationScreen;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationSliderItem;
using UI::Root::ScreensNavigator::Screens::Customization::CustomizationToolButton;
using UI::Root::ScreensNavigator::Screens::MiniGames::MiniGameItem;
using UI::Root::ScreensNavigator::Screens::Presenter::Collectables::CustomizationCollectable;

constexpr std::string_view kPetTab = "Quorbeline";
// The tab bar's hand bobs over a tab between 50 and 85 units above its middle.
constexpr engine::Vector2 kTabHandOffset{0, 67.5f};
// Wide enough for the whole bob: the hand strays 17.5 units either side of the offset, so at a
// canvas scale of 1 it is accepted at any height it reaches, with 7.5 pixels to spare.
constexpr float kTabHandTolerance = 25;
constexpr std::string_view kOverlay = "TabBarTutorialOverlay";
constexpr std::string_view kTasksHand = "TasksButtonHand";
// Serves two checks: GamesTab waits a second longer than this to show that nothing appears, and
// TasksButton measures the hand's arrival against it.
constexpr double kTasksHandDelay = 4;
// In canvas units; it is multiplied by the canvas scale before it is compared with screen pixels.
constexpr float kTasksHandBounce = 50;

template <class T>
T* Find() {
    return FirstRunWalker::Find<T>();
}

// Empty both when the tab is missing and when it is inactive, which a hint reads as a target that
// is not there yet.
std::optional<engine::Vector2> TabCentre(std::string_view id) {
    TabBarTab* tab = FindTab(id);
    return tab ? FirstRunWalker::Centre(tab->GetTransform()) : std::nullopt;
}

bool TabActive(std::string_view id) {
    TabBarTab* tab = FindTab(id);
    return tab && tab->IsActive();
}

// The tab bar's hand bobbing over a tab, followed until the tab is open.
FirstRunWalker::Hint TabHint(const std::string& id) {
    // The id is captured by value because the hint's functions live on after the string passed in
    // may be gone. Two rounds at most, so a tab that ignores its taps fails soon instead of after
    // the default 40.
    return {.name = "the tab " + id,
            .target = [id] { return TabCentre(id); },
            .offset = kTabHandOffset,
            .done = [id] { return TabActive(id); },
            .maxRounds = 2,
            .tolerance = kTabHandTolerance};
}

// Collected across all scenes as bare pointers, good only until frames are stepped; a tile needed
// for longer goes into a Ref.
std::vector<MiniGameItem*> Tiles() {
    std::vector<MiniGameItem*> tiles;
    for (engine::Scene* scene : FirstRunWalker::Scenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (MiniGameItem* tile : root->GetComponentsInChildren<MiniGameItem>()) tiles.push_back(tile);
    return tiles;
}

// A UI element's height on the screen.
float ScreenHeight(const engine::Component& c) {
    // The rect's height is in the element's own units and the lossy scale brings in each parent's
    // scaling: 100 units at 0.5 are 50. Without a rect the height is 0.
    const auto* rect = c.GetGameObject()->GetComponent<engine::RectTransform>();
    return rect ? rect->GetRect().height * c.GetTransform()->GetLossyScale().y : 0;
}

// The steps completed while a walk runs, in order, and whether the game flow ended.
class StepLog {
public:
    // Steps completed before this point are not in the log. The callbacks hold `this`, which is
    // why the class cannot be copied and why it has to unsubscribe.
    explicit StepLog(FirstRunWalker& walker) : _bus(walker.Project().Resolve<engine::SignalBus>()) {
        _steps = _bus->Subscribe<Services::Tutorial::TutorialStepCompleted>(
            [this](const Services::Tutorial::TutorialStepCompleted& s) {
                _names.emplace_back(TutorialStepNames::NameOf(s.step));
            });
        _flow = _bus->Subscribe<Services::Tutorial::GameFlowTutorialCompleted>([this] { _flowCompleted = true; });
    }
    // The bus belongs to the walker's project and can outlive the log, so a subscription left
    // behind would call into a destroyed object.
    ~StepLog() {
        _bus->TryUnsubscribe<Services::Tutorial::TutorialStepCompleted>(_steps);
        _bus->TryUnsubscribe<Services::Tutorial::GameFlowTutorialCompleted>(_flow);
    }
    StepLog(const StepLog&) = delete;
    StepLog& operator=(const StepLog&) = delete;

    // Matches the whole name and does not look at the order. Repeats stay in the list, so
    // comparing Names() with an exact list also shows a step completed twice.
    bool Done(std::string_view step) const { return std::find(_names.begin(), _names.end(), step) != _names.end(); }
    const std::vector<std::string>& Names() const { return _names; }
    bool FlowCompleted() const { return _flowCompleted; }

private:
    std::shared_ptr<engine::SignalBus> _bus;
    engine::SignalSubscription _steps;
    engine::SignalSubscription _flow;
    std::vector<std::string> _names;
    bool _flowCompleted = false;
};

// One walk, used once: the step log fills as the stages run and is not cleared between them, so a
// later stage can ask about a step recorded during an earlier one.
class GamesWalk {
public:
    GamesWalk(FirstRunWalker& walker, const GamesWalkOptions& options)
        : _walker(walker), _options(options), _steps(walker) {}

    ::testing::AssertionResult Run() {
        // The order matters, as the stages set up no state of their own: Wardrobe, for one, needs
        // the hat that LevelReward collects. A returned failure stops here, while a failed EXPECT
        // inside a stage is recorded and the walk goes on.
        for (auto stage : {&GamesWalk::GamesTab, &GamesWalk::Plank, &GamesWalk::LevelReward, &GamesWalk::TasksButton,
                           &GamesWalk::Wardrobe, &GamesWalk::EveryTabOpen})
            if (auto result = (this->*stage)(); !result) return result;
        return ::testing::AssertionSuccess();
    }

private:
    static ::testing::AssertionResult Fail(std::string_view what) { return ::testing::AssertionFailure() << what; }

    // Waits for a hand resting at `target` plus `offset` (canvas units), without touching it.
    engine::Image* HandAt(const std::function<std::optional<engine::Vector2>()>& target, engine::Vector2 offset,
                          float tolerance, double seconds = 3) {
        // Applies the same rule as the walker's Follow, offset scaled by the hand's parent and
        // distance within the tolerance, but only looks. That leaves the hand showing for a
        // picture or a check before the touch that would dismiss it. Null when no hand came to the
        // spot in time.
        engine::Image* found = nullptr;
        _walker.WaitUntil(
            [&] {
                const auto at = target();
                if (!at) return false;
                for (engine::Image* hand : FirstRunWalker::VisibleHands()) {
                    const engine::Transform* parent = hand->GetTransform()->GetParent();
                    const engine::Vector3 scale = parent ? parent->GetLossyScale() : engine::Vector3{1, 1, 1};
                    const engine::Vector2 expected = *at + engine::Vector2(offset.x * scale.x, offset.y * scale.y);
                    if ((FirstRunWalker::ScreenPoint(*hand->GetTransform()) - expected).Magnitude() <= tolerance) {
                        found = hand;
                        return true;
                    }
                }
                return false;
            },
            seconds);
        return found;
    }

    void Shoot(engine::Image& hand, std::string what) {
        // Without a callback no time passes either, so a walk with pictures runs 30 frames longer
        // for each one and its touches fall on later frames.
        if (!_options.shoot) return;
        _options.shoot({_walker.Frame(), FirstRunWalker::ScreenPoint(*hand.GetTransform()), std::move(what)});
        // Long enough for the binary's screenshot before the next touch.
        _walker.Seconds(0.5);
    }

    // Names tell apart hands that may show together, such as the tab bar's and the tasks button's.
    static engine::Image* HandNamed(std::string_view name) {
        for (engine::Image* hand : FirstRunWalker::VisibleHands())
            if (hand->GetGameObject()->GetName() == name) return hand;
        return nullptr;
    }

    ::testing::AssertionResult GamesTab() {
        // Before the game flow the pet's tab keeps the tasks button hidden, however long the player stays.
        const engine::Ref<GameTasksButton> tasks(Find<GameTasksButton>());
        EXPECT_TRUE(tasks.Get()) << "no tasks button on the pet's tab";
        // Five seconds, one more than the delay after which the tasks button's hand shows later
        // on, so a button that only came late would be caught too.
        _walker.Seconds(kTasksHandDelay + 1);
        // Read again through the reference, as the button may have been destroyed during those
        // seconds.
        if (GameTasksButton* button = tasks.Get()) {
            EXPECT_EQ(button->GetTransform()->GetLocalScale().y, 0) << "the tasks button shows before any game";
        }

        // The tab is looked up on each check, so a bar that is not built yet just means more
        // waiting.
        if (!_walker.WaitUntil([] { return FindTab("Games") && !FindTab("Games")->IsLocked(); }, 3))
            return Fail("the games tab never unlocks");
        // All tabs but two are locked, the two being the pet's and this one: a bar of five would
        // have three locked. The bar is there, since its games tab was found just above.
        EXPECT_EQ(LockedTabs().size() + 2, Find<TabBar>()->Tabs().size()) << "only the games tab opens";
        engine::Image* hand = HandAt([] { return TabCentre("Games"); }, kTabHandOffset, kTabHandTolerance);
        if (!hand) return Fail("no hand over the games tab");
        // Over the overlay, once it has darkened the screen.
        const auto dark = [] {
            // Looked up by name on each check, as the overlay may appear or be replaced during the
            // wait. It has to be active as well as nearly opaque: an inactive object can keep a
            // high alpha.
            engine::GameObject* overlay = engine::GameObject::Find(std::string(kOverlay));
            auto* image = overlay ? overlay->GetComponent<engine::Image>() : nullptr;
            return image && overlay->ActiveInHierarchy() && image->GetAlpha() > 0.89f;
        };
        // An EXPECT, so an overlay that is too light is reported without ending the walk, and the
        // picture below is still taken.
        EXPECT_TRUE(_walker.WaitUntil(dark, 1)) << "the overlay darkens the screen behind the games tab's hand";
        Shoot(*hand, "the games tab's hand over the overlay");
        // Follow finds the hand again by itself; the earlier lookup served only the checks and the
        // picture.
        if (auto r = _walker.Follow(TabHint("Games")); !r) return r;
        _walker.Seconds(1);
        const auto tiles = Tiles();
        const auto plank =
            std::find_if(tiles.begin(), tiles.end(), [](MiniGameItem* t) { return t->MiniGameId() == "Plank"; });
        if (plank == tiles.end()) return Fail("no plank tile on the games tab");
        for (MiniGameItem* tile : tiles) {
            // The other tiles must refuse a tap at this point, so that Plank is the one game the
            // player can open.
            if (tile == *plank) continue;
            EXPECT_FALSE(tile->ButtonComponent()->IsInteractable()) << tile->MiniGameId() << " takes a tap";
        }
        // Follow steps frames, and the tile may be destroyed when the game opens. The target then
        // turns empty instead of reading a dead object.
        const engine::Ref<MiniGameItem> tile(*plank);
        return _walker.Follow({.name = "the plank tile",
                               .target = [tile]() -> std::optional<engine::Vector2> {
                                   MiniGameItem* t = tile.Get();
                                   return t ? FirstRunWalker::Centre(t->ButtonComponent()->GetTransform())
                                            : std::nullopt;
                               },
                               .offset = {60, -40},
                               .done = [this] { return _steps.Done("MiniGameOpening"); },
                               .maxRounds = 2});
    }

    // Plank's hand taps the play area to start; then it presses and holds there, and lets go once the plank
    // would bridge the gap. The walker crosses once and leaves.
    ::testing::AssertionResult Plank() {
        const auto pressedHand = [this]() -> engine::Image* {
            engine::Image* hand = nullptr;
            _walker.WaitUntil(
                [&] {
                    // VisibleHand without a point gives the first hand found, so the name is
                    // checked as well. A scale below 0.86 is the hand at its press, the moment its
                    // position shows where the finger belongs.
                    hand = _walker.VisibleHand();
                    return hand && hand->GetGameObject()->GetName() == "PlankTutorialHand" &&
                           hand->GetTransform()->GetLocalScale().y < 0.86f;
                },
                10);
            return hand;
        };
        engine::Image* hand = pressedHand();
        if (!hand) return Fail("plank's hand never taps");
        // Tapped where the hand itself is, with no target to compare it with, unlike the hints
        // given to Follow.
        _walker.Tap(FirstRunWalker::ScreenPoint(*hand->GetTransform()));
        // Looked up again because the tap moves the tutorial on from its tapping hand to its
        // holding one.
        hand = pressedHand();
        if (!hand) return Fail("plank's hand never holds");
        // The hand may be destroyed while the finger is down. The release test below counts a hand
        // that has gone as one that let go, so the finger is not held until the timeout.
        const engine::Ref<engine::Image> plankHand(hand);
        // The finger copies the hand: it stays down while the hand is pressed and lifts once the
        // scale passes 0.99. That timing sets the plank's length, so a late release would miss the
        // bridge.
        if (!_walker.Hold(FirstRunWalker::ScreenPoint(*hand->GetTransform()), [&] {
                engine::Image* shown = plankHand.Get();
                return !shown || shown->GetTransform()->GetLocalScale().y > 0.99f;
            }))
            return Fail("plank's hand never lets go");
        // Time for the crossing to play out before the exit is tapped.
        _walker.Seconds(4);
        // Leaving takes two taps, the exit and its confirmation. TapButton waits for each to come
        // to rest, so the confirmation may take its time to appear.
        for (const char* button : {"ExitButton", "YesButton"})
            if (auto r = _walker.TapButton(button); !r) return r;
        // The result screen slides in before its button takes a touch.
        _walker.Seconds(3);
        if (auto r = _walker.TapButton("QuitButton", 10); !r) return r;
        // This step is recorded only on the way back, so waiting for it also waits until the games
        // tab has returned.
        if (!_walker.WaitUntil([this] { return _steps.Done("MiniGameScreenShownAfterGameOpening"); }, 15))
            return Fail("back from plank, the games tab never records MiniGameScreenShownAfterGameOpening");
        EXPECT_TRUE(TabActive("Games"));
        EXPECT_TRUE(_steps.FlowCompleted()) << "the game flow";
        // The next stage depends on this: one game is enough for the first level, whose rewards it
        // collects.
        EXPECT_EQ(_walker.Project().Resolve<Game::Services::Experience::IExperienceService>()->Level(), 1);
        // An exact list, so a step that is missing, repeated, out of order or extra fails, which
        // Done alone would not show.
        EXPECT_EQ(_steps.Names(), (std::vector<std::string>{"MiniGameScreenOpening", "MiniGameOpening",
                                                            "MiniGameScreenShownAfterGameOpening"}));
        return ::testing::AssertionSuccess();
    }

    // The first level's rewards, each collected, the hat's last.
    ::testing::AssertionResult LevelReward() {
        // Ten seconds instead of the usual five, as the level-up screen has yet to come up.
        if (auto r = _walker.TapButton("RewardsButton", 10); !r) return r << " (the level-up screen's)";
        // Filled in by the lambda below on each check, so it points to the card seen by the latest
        // call.
        CustomizationCollectable* card = nullptr;
        const auto hatCard = [&] {
            card = Find<CustomizationCollectable>();
            return card && card->Item() && card->CollectButton() &&
                   FirstRunWalker::Centre(card->CollectButton()->GetTransform());
        };
        // Cards without a wardrobe item are collected one at a time: each turn gives the hat's
        // card 2 s to show and otherwise taps the current card away. At most six are collected, so
        // an endless row of rewards ends in the failure below.
        for (int i = 0; i < 6 && !_walker.WaitUntil(hatCard, 2); ++i)
            if (auto r = _walker.TapButton("CollectButton"); !r) return r;
        // Asked once more because the loop may have ended on its count; the call also refreshes
        // `card` for the lines after it.
        if (!hatCard()) return Fail("no card of a wardrobe item among the level's rewards");
        EXPECT_EQ(card->Item()->Id(), "cat_hat");
        _walker.Seconds(1);
        // Tapped through the card itself and not by button name, so the tap goes to the item that
        // was checked above.
        _walker.Tap(*FirstRunWalker::Centre(card->CollectButton()->GetTransform()));
        _walker.Seconds(1);
        return ::testing::AssertionSuccess();
    }

    // Back on the games tab the tab bar's hand has moved to the wardrobe; the tasks button is on the pet's
    // tab, rebuilt on each visit: the player finds it shown at once and its hand 4 s later.
    ::testing::AssertionResult TasksButton() {
        // The hand must have left the games tab: it is sought at the wardrobe's tab with the same
        // offset and tolerance.
        engine::Image* hand = HandAt([] { return TabCentre("Customization"); }, kTabHandOffset, kTabHandTolerance);
        if (!hand) return Fail("the tab bar's hand does not move to the customization tab");
        Shoot(*hand, "the customization tab's hand");
        // The hand points elsewhere, so this is a plain tap and not a hint to follow. The walker
        // wanders off the path here to look at the tasks button.
        _walker.Tap(*TabCentre(kPetTab));
        if (!_walker.WaitUntil([] { return TabActive(kPetTab) && Find<GameTasksButton>(); }, 2))
            return Fail("the pet's tab does not open with its tasks button");
        // The wait stops on the first frame where the tab is active and its button exists, so this
        // is the start of the hand's delay.
        const int arrived = _walker.Frame();
        const engine::Ref<GameTasksButton> tasks(Find<GameTasksButton>());
        // Exactly 1 on arrival: the button is shown at once and does not grow in, in contrast to
        // the 0 found before any game.
        EXPECT_EQ(tasks.Get()->GetTransform()->GetLocalScale().y, 1) << "the tasks button shows after the game flow";
        // Waits half a second past the delay, so a hand that is slightly late reaches the timing
        // check below and is reported with its time.
        if (!_walker.WaitUntil([] { return HandNamed(kTasksHand) != nullptr; }, kTasksHandDelay + 0.5))
            return Fail("no hand at the tasks button");
        // At 60 frames a second the tolerance of 0.1 s allows 6 frames either way: 234 to 246
        // frames after arrival pass.
        EXPECT_NEAR((_walker.Frame() - arrived) / 60.0, kTasksHandDelay, 0.1) << "the tasks button's hand shows";
        GameTasksButton* button = tasks.Get();
        if (!button) return Fail("the tasks button went");
        // One bounce and a rest: the hand rises 50 units under the button until its fingertip touches the
        // button's lower half, and falls back.
        const engine::Vector2 centre = *FirstRunWalker::Centre(button->GetTransform());
        const engine::Ref<engine::Image> tasksHand(HandNamed(kTasksHand));
        // The extremes start beyond any screen position, so the first sample sets both.
        float low = 1e9f, high = -1e9f, x = 0;
        // Sixty frames are one second, taken to cover a full bounce whatever point of it the
        // sampling starts at. A hand that goes away ends the loop early and is reported just
        // below.
        for (int i = 0; i < 60 && tasksHand.Get(); ++i) {
            const engine::Vector2 at = FirstRunWalker::ScreenPoint(*tasksHand.Get()->GetTransform());
            low = std::min(low, at.y);
            high = std::max(high, at.y);
            x = at.x;
            _walker.Frames(1);
        }
        engine::Image* shown = tasksHand.Get();
        if (!shown) return Fail("the tasks button's hand went before the player pressed it");
        // Pixels per canvas unit, from the parent so that the hand's own scale stays out of it. At
        // 0.5 the bounce of 50 units has to measure 25 pixels, give or take 2.
        const float unit = shown->GetTransform()->GetParent()->GetLossyScale().y;
        EXPECT_NEAR(x, centre.x, 3) << "the tasks button's hand is under its middle";
        EXPECT_NEAR(high - low, kTasksHandBounce * unit, 2) << "the tasks button's hand bounces";
        // y grows upwards and the hand's position is taken as its middle, so half its height above
        // the highest point is the fingertip. With a top position of 100, a hand 40 high, and a
        // button 80 high centred at 150, the tip is at 120 and the edge at 110: between edge and
        // centre, so both checks pass.
        const float fingertip = high + ScreenHeight(*shown) / 2;
        const float edge = centre.y - ScreenHeight(*button) / 2;
        EXPECT_GT(fingertip, edge) << "at its top the hand reaches the tasks button";
        EXPECT_LT(fingertip, centre.y) << "at its top the hand stays on the tasks button's lower half";
        // The button was looked at but not pressed, so its step must still be open. EveryTabOpen
        // later expects the same step once the wardrobe is done.
        EXPECT_FALSE(_steps.Done("RewardsOpening")) << "the walker leaves the tasks button alone";
        return ::testing::AssertionSuccess();
    }

    // The wardrobe: its tab, the hat's category, the hat's select button.
    ::testing::AssertionResult Wardrobe() {
        // Works from the pet's tab, where the last stage ended, because the tab bar and its hand
        // are there too.
        if (auto r = _walker.Follow(TabHint("Customization")); !r) return r;
        using Game::Services::Customization::CustomizationType;
        // Scales the offsets below, which are written in world units, to canvas units.
        constexpr float kUnit = UI::Kit::Style::Metrics::WorldUnit;
        // Uses the button's own position and not its middle, since that is the point the hand's
        // offset is measured from. Buttons that have been destroyed are skipped.
        const auto category = []() -> std::optional<engine::Vector2> {
            auto* screen = Find<CustomizationScreen>();
            if (!screen) return std::nullopt;
            for (const auto& ref : screen->CustomizationToolButtons())
                if (CustomizationToolButton* b = ref.Get(); b && b->CustomizationType() == CustomizationType::Hat)
                    return FirstRunWalker::ScreenPoint(*b->GetTransform());
            return std::nullopt;
        };
        const engine::Vector2 categoryOffset{0.4f * kUnit, -0.4f * kUnit};
        // A missing hand is no failure here, only a missing picture; the Follow below looks for it
        // again and reports it with coordinates.
        if (engine::Image* hand = HandAt(category, categoryOffset, 6, 5)) Shoot(*hand, "the hat category's hand");
        if (auto r = _walker.Follow({.name = "the hat category",
                                     .target = category,
                                     .offset = categoryOffset,
                                     .done = [] { return Find<CustomizationItemsScreen>() != nullptr; },
                                     .maxRounds = 2});
            !r)
            return r;
        // Walks from the screen down to the hat's button and gives null at the first link that is
        // not there. The screen fills in over several frames, so null means not yet, and the
        // hint's target stays empty until the button is active.
        const auto select = []() -> engine::Button* {
            auto* screen = Find<CustomizationItemsScreen>();
            auto* slider = screen ? screen->Slider() : nullptr;
            if (!slider) return nullptr;
            for (const auto& ref : slider->ItemsList()) {
                CustomizationSliderItem* tile = ref.Get();
                if (!tile || !tile->Config() || tile->Config()->Id() != "cat_hat") continue;
                auto* view = tile->ViewHandler() ? tile->ViewHandler()->SelectView() : nullptr;
                engine::Button* button = view ? view->SelectButton() : nullptr;
                // The search ends at the hat's tile whether or not its button can be used, as no
                // other tile would do.
                return button && button->GetGameObject()->ActiveInHierarchy() ? button : nullptr;
            }
            return nullptr;
        };
        // The hand is placed from the select button's pivot, its lower edge, where a tap could land just
        // outside it: the walker taps its middle.
        if (auto r = _walker.Follow(
                {.name = "the hat's select button",
                 .target = [&]() -> std::optional<engine::Vector2> {
                     engine::Button* button = select();
                     return button ? std::optional(FirstRunWalker::ScreenPoint(*button->GetTransform()))
                                   : std::nullopt;
                 },
                 .offset = {0, 0.45f * kUnit},
                 .done = [this] { return _steps.Done("CustomizationScreen"); },
                 .maxRounds = 2,
                 .tapAt = [&]() -> std::optional<engine::Vector2> {
                     engine::Button* button = select();
                     return button ? FirstRunWalker::Centre(button->GetTransform()) : std::nullopt;
                 }});
            !r)
            return r;
        // The prefix is 23 characters long, so "customization_tutorial_started" leaves "started".
        std::vector<std::string> wardrobe;
        for (const std::string& name : _walker.AnalyticsEvents())
            if (name.starts_with("customization_tutorial_")) wardrobe.push_back(name.substr(23));
        // The full list in order, so an event sent twice or an item other than the hat fails.
        EXPECT_EQ(wardrobe, (std::vector<std::string>{"started", "cat_hat_chosen", "completed"}));
        return ::testing::AssertionSuccess();
    }

    // Back from the hats the tab bar finds its tabs done.
    ::testing::AssertionResult EveryTabOpen() {
        // Wearing the hat finishes a task, whose notice slides down over the close button for a few seconds
        // (a tap on it would open the tasks): the player waits for it to leave.
        if (!_walker.WaitUntil([] { return Find<GameNotificationScreen>() == nullptr; }, 8))
            return Fail("a task's notice never leaves");
        // Must come after the notice has left: the notice covers this button, and the tap would
        // land on it instead.
        if (auto r = _walker.TapButton("CloseButton"); !r) return r;
        // The step that TasksButton found still open is recorded now by the tab bar, without the
        // tasks button having been pressed.
        if (!_walker.WaitUntil([this] { return _steps.Done("RewardsOpening"); }, 5))
            return Fail("the tab bar never records RewardsOpening");
        // Leaving the hats may count down to an advert first; the bar shows again once it is over.
        if (!_walker.WaitUntil([] { return Find<TabBar>() && !FirstRunWalker::AdvertShowing(); }, 30))
            return Fail("back from the hats, the tab bar never shows again");
        // LockedTabs is also empty when there is no bar, so this proves something only after the
        // wait above has found one. If the wait runs out, the list has at least one entry for the
        // message.
        if (!_walker.WaitUntil([] { return LockedTabs().empty(); }, 2))
            return Fail("still locked: " + LockedTabs().front());
        EXPECT_TRUE(TabActive("Customization")) << "the player is back on the wardrobe's tab";
        return ::testing::AssertionSuccess();
    }

    FirstRunWalker& _walker;
    // Held by reference, so the options have to outlive the walk; WalkGames keeps to that by
    // running it within the call.
    const GamesWalkOptions& _options;
    StepLog _steps;
};

}  // namespace

// Null both when no tab bar is up and when the bar has no tab of that id. The pointer should not
// be kept across frames, as the bar can be rebuilt.
TabBarTab* FindTab(std::string_view id) {
    auto* bar = FirstRunWalker::Find<TabBar>();
    if (!bar) return nullptr;
    for (TabBarTab* tab : bar->Tabs())
        if (tab->Id() == id) return tab;
    return nullptr;
}

// Ids in the bar's own order. An empty list can mean that all tabs are open or that there is no
// bar, so callers that care check for the bar first.
std::vector<std::string> LockedTabs() {
    std::vector<std::string> locked;
    if (auto* bar = FirstRunWalker::Find<TabBar>())
        for (TabBarTab* tab : bar->Tabs())
            if (tab->IsLocked()) locked.push_back(tab->Id());
    return locked;
}

// Calls are counted as frames, so it has to be called exactly once a frame for the reported number
// to be right. Calls made without a bar count as frames but check nothing.
void TabLockWatch::operator()() {
    ++_frame;
    auto* bar = FirstRunWalker::Find<TabBar>();
    if (!bar) return;
    ++_framesWithBar;
    // Once set this stays set, so the rule is no longer checked even if the tab were locked again
    // later.
    if (TabBarTab* games = FindTab("Games"); games && !games->IsLocked()) _gamesOpened = true;
    // The first breach is kept and later ones do not overwrite it, so the message names the frame
    // where things went wrong.
    if (_gamesOpened || _broken) return;
    const auto locked = LockedTabs();
    const bool petOpen = std::find(locked.begin(), locked.end(), kPetTab) == locked.end();
    // One tab open and that one the pet's: in a bar of five, four are locked. The count alone
    // would also accept a different tab being open in its place, hence the separate test.
    if (petOpen && locked.size() + 1 == bar->Tabs().size()) return;
    std::string what = "frame " + std::to_string(_frame) + ", locked:";
    for (const std::string& id : locked) what += " " + id;
    _broken = std::move(what);
}

::testing::AssertionResult WalkGames(FirstRunWalker& walker, const GamesWalkOptions& options) {
    // The walk is a temporary that lasts until Run has returned, so its signal subscriptions are
    // gone by the time the caller has the result.
    return GamesWalk(walker, options).Run();
}

}  // namespace app::Testing
