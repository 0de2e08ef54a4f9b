/*
 * Pushes, covers and pops fading screens on a test navigator and checks their alpha, height and
 * active state after measured waits. Rig builds one stack of screen templates, runs steps written
 * as text and remembers the pushed objects by name, so a screen can be examined after it is
 * covered or switched off. The traces in the table run through one parameterised test that looks
 * at the final state. The separate tests call hooks directly or count completions, activations and
 * logged errors, which a trace cannot express.
 */
#include "ui/kit/screens/FadingStackScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/ScreenTemplate.h"
#include "foundation/navigation/testing/NavigatorTestBed.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "ui/kit/screens/BlurredBackground.h"

namespace UI::Kit::Screens {
namespace {

using Navigation::NavigatorsIds;

// The subclasses up to Blurred add nothing but a type name. Push picks its template by type, so
// each fade configuration needs a type of its own.
class Appearing final : public FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<Appearing> TypeName{"UI.Kit.Testing.Appearing"};
};
class Activity final : public FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<Activity> TypeName{"UI.Kit.Testing.Activity"};
};
class Lingering final : public FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<Lingering> TypeName{"UI.Kit.Testing.Lingering"};
};
class Pooled final : public FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<Pooled> TypeName{"UI.Kit.Testing.Pooled"};
};
class Blurred final : public FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<Blurred> TypeName{"UI.Kit.Testing.Blurred"};
};
// Its exit fails after its first wait, as a screen's own addition to it might.
class Faulty final : public FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<Faulty> TypeName{"UI.Kit.Testing.Faulty"};
    // The wait comes first so that the exception leaves a coroutine that was suspended and
    // resumed, not the call that started it.
    engine::Task<> Hide() override {
        co_await engine::NextFrame();
        throw std::runtime_error("the exit broke");
    }
};

using Plain = Navigation::Testing::TestScreen<Navigation::StackScreen, "UI.Kit.Testing.Plain">;

// The height is not 0, so a screen that is reset to the origin cannot pass for one that came back
// to rest.
constexpr float kRestY = 200;

// Builds a template whose prefab makes a T with the given settings. The lambda copies its captures
// because it runs after this function has returned. For the name it copies just the pointer, so
// pass a string that outlives the prefab, as the literals in Rig do.
template <class T>
Navigation::ScreenTemplate Template(const char* name, TransitionType type, bool leave = false,
                                    bool blurred = false, bool poolable = false) {
    engine::Prefab prefab{
        name, [=](engine::Transform* parent) {
            engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
            // Placed before the screen component is added, so the component finds the rest height
            // already set.
            rect->SetAnchoredPosition({0, kRestY});
            auto* screen = rect->GetGameObject()->AddComponent<T>();
            screen->SetTransition(type);
            screen->SetLeaveEnabledAfterHide(leave);
            if (blurred) {
                auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
                // A new material for each instance keeps one screen's blur values out of
                // another's. The blur test expects this size of 3 and this blue of 0.6 once the
                // screen is fully in.
                auto material = std::make_shared<engine::Material>("UI/Default");
                material->SetColor("_Color", engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
                material->SetFloat("_Size", 3);
                image->SetMaterial(material);
                screen->SetBlurredBackground(rect->GetGameObject()->AddComponent<BlurredBackground>());
            }
            return rect->GetGameObject();
        }};
    return Navigation::ScreenTemplate::Of<T>(std::move(prefab), poolable);
}

// Owns the test navigator and records activations. The stack is added before the bed starts and
// fetched after it. The activation event is shared by the whole class, so the destructor must take
// the listener off again, or later events would reach a dead Rig.
class Rig {
public:
    Navigation::Testing::NavigatorTestBed bed;
    std::shared_ptr<Navigation::StackNavigator> nav;
    // Object names in the order in which their activation events arrived, so back() is the latest
    // screen to become active.
    std::vector<std::string> activations;

    Rig() {
        bed.AddStack(
            NavigatorsIds::RootScreens,
            {Template<Appearing>("Appearing", TransitionType::InAppearingOutDisappear),
             Template<Activity>("Activity", TransitionType::InOutOnActivity),
             Template<Lingering>("Lingering", TransitionType::InAppearingOutDisappear, true),
             Template<Blurred>("Blurred", TransitionType::InAppearingOutDisappear, false, true, true),
             Template<Faulty>("Faulty", TransitionType::InAppearingOutDisappear),
             Navigation::Testing::TestScreenTemplate<Plain>("Plain"),
             Template<Pooled>("Pooled", TransitionType::InAppearingOutDisappear, false, false, true)});
        bed.Start();
        nav = bed.Stack(NavigatorsIds::RootScreens);
        FadingStackScreen::OnNewScreenActivated().AddListener(listener);
    }
    ~Rig() { FadingStackScreen::OnNewScreenActivated().RemoveListener(listener); }

    // As a member initialiser this runs before the constructor body, so the listener is complete
    // when it is registered there.
    Utils::Events::Listener<FadingStackScreen*> listener{
        this, [this](FadingStackScreen* s) { activations.push_back(s->GetGameObject()->GetName()); }};

    // Runs one step: "pop", "wait SECONDS" or "push NAME". The two prefixes are both five
    // characters long, so substr(5) gives "0.15" for "wait 0.15" and "Activity" for "push
    // Activity".
    void Run(const std::string& op) {
        if (op == "pop") return nav->Pop();
        if (op.rfind("wait ", 0) == 0) return bed.app.Seconds(std::stof(op.substr(5)));
        const std::string what = op.substr(5);
        FadingStackScreen* pushed = nullptr;
        if (what == "Appearing") pushed = nav->Push<Appearing>();
        if (what == "Activity") pushed = nav->Push<Activity>();
        if (what == "Lingering") pushed = nav->Push<Lingering>();
        if (what == "Blurred") pushed = nav->Push<Blurred>();
        if (what == "Faulty") pushed = nav->Push<Faulty>();
        if (what == "Pooled") pushed = nav->Push<Pooled>();
        // Its hooks complete at once, so what it covers is uncovered at once too.
        if (what == "Plain") return (void)nav->Push<Plain>();
        // An unknown name leaves the pointer null and fails here. The assertion returns from Run
        // alone; the calling test goes on with its next step.
        ASSERT_TRUE(pushed) << what;
        screens[what] = pushed->GetGameObject();
    }

    // By name, also while switched off.
    engine::GameObject* Screen(const std::string& name) { return screens[name].Get(); }
    // The screen must have been pushed through Run and still exist, since the result of Screen is
    // used unchecked. The same holds for Y.
    float Alpha(const std::string& name) {
        return Screen(name)->GetComponent<engine::CanvasGroup>()->GetAlpha();
    }
    float Y(const std::string& name) {
        return Screen(name)->GetComponent<engine::RectTransform>()->GetAnchoredPosition().y;
    }

    // A later push of the same name replaces the entry. Plain is not stored, so a Look cannot name
    // it.
    std::map<std::string, engine::Ref<engine::GameObject>> screens;
};

struct Look {
    std::string screen;
    bool active;
    float alpha;  // < 0: strictly between 0 and 1
    float y;      // NAN: strictly between rest - 50 and rest
};

struct Trace {
    // Becomes part of the test's name, so it must be unique in the table and hold nothing but
    // letters, digits and underscores.
    const char* name;
    std::vector<std::string> ops;
    std::vector<Look> looks;
};

class FadingTraces : public ::testing::TestWithParam<Trace> {};

TEST_P(FadingTraces, AlphaPositionAndState) {
    // Capturing starts before the Rig is built, so errors logged during set-up count too.
    engine::Log::Capture log;
    Rig rig;
    for (const auto& op : GetParam().ops) rig.Run(op);
    for (const Look& look : GetParam().looks) {
        engine::GameObject* go = rig.Screen(look.screen);
        ASSERT_TRUE(go) << look.screen;
        EXPECT_EQ(go->ActiveSelf(), look.active) << look.screen;
        const float a = rig.Alpha(look.screen), y = rig.Y(look.screen);
        // The margins make a fade that has not begun, or has already ended, fail the check for
        // being midway.
        if (look.alpha < 0) {
            EXPECT_GT(a, 0.05f) << look.screen;
            EXPECT_LT(a, 0.95f) << look.screen;
        } else {
            EXPECT_NEAR(a, look.alpha, 1e-3f) << look.screen;
        }
        if (std::isnan(look.y)) {
            // With a rest of 200 the height must lie between 151 and 199, at least 1 unit away
            // from both ends of the 50-unit rise.
            EXPECT_GT(y, kRestY - 49) << look.screen;
            EXPECT_LT(y, kRestY - 1) << look.screen;
        } else {
            EXPECT_NEAR(y, look.y, 1e-2f) << look.screen;
        }
    }
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

const float kMid = NAN;
// A wait of 0.4 is enough for one complete fade and 0.15 stops inside it. A covered Activity
// screen is still midway 0.45 after the push, although its exit takes no more than 0.4, so the
// table expects that exit to start well after the covering push; 0.8 leaves time for both fades.
INSTANTIATE_TEST_SUITE_P(
    Table, FadingTraces,
    ::testing::Values(
        Trace{"PushStartsLowAndTransparent", {"push Appearing"}, {{"Appearing", true, 0, kRestY - 50}}},
        Trace{"PushMidway", {"push Appearing", "wait 0.15"}, {{"Appearing", true, -1, kMid}}},
        Trace{"PushEndsAtRest", {"push Appearing", "wait 0.4"}, {{"Appearing", true, 1, kRestY}}},
        Trace{"ActivityPushFadesIn", {"push Activity", "wait 0.4"}, {{"Activity", true, 1, kRestY}}},
        Trace{"CoveredAppearingIsSwitchedOffVisible",
              {"push Appearing", "wait 0.4", "push Activity", "wait 0.4"},
              {{"Appearing", false, 1, kRestY}, {"Activity", true, 1, kRestY}}},
        Trace{"CoveredActivityFadesOutAndGoesBackToRest",
              {"push Activity", "wait 0.4", "push Appearing", "wait 0.45"},
              {{"Activity", true, -1, kMid}}},
        Trace{"CoveredActivityEndsOffAtRest",
              {"push Activity", "wait 0.4", "push Appearing", "wait 0.8"},
              {{"Activity", false, 0, kRestY}, {"Appearing", true, 1, kRestY}}},
        Trace{"CoveredLingeringStaysOnAndVisible",
              {"push Lingering", "wait 0.4", "push Appearing", "wait 0.4"},
              {{"Lingering", true, 1, kRestY}}},
        Trace{"PopFadesOutAndUncoversAppearing",
              {"push Appearing", "wait 0.4", "push Activity", "wait 0.4", "pop", "wait 0.15"},
              {{"Appearing", true, 1, kRestY}, {"Activity", true, -1, kMid}}},
        Trace{"UncoveredActivityFadesInAgain",
              {"push Activity", "wait 0.4", "push Appearing", "wait 0.8", "pop", "wait 0.8"},
              {{"Activity", true, 1, kRestY}}},
        Trace{"BlurredFadesAsThePlainOne", {"push Blurred", "wait 0.15"}, {{"Blurred", true, -1, kMid}}},
        Trace{"QuickCoverAndUncoverLeavesActivityOn",
              {"push Activity", "wait 0.4", "push Plain", "wait 0.1", "pop", "wait 0.5"},
              {{"Activity", true, 1, kRestY}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FadingStackScreenTest, HooksCompleteOnceAndAPoppedActivityScreenFadesOnce) {
    Rig rig;
    rig.Run("push Activity");
    rig.Run("wait 0.4");
    EXPECT_EQ(rig.activations, std::vector<std::string>{"Activity"});
    auto* screen = rig.Screen("Activity")->GetComponent<Activity>();
    int done = 0;
    // The hook is called directly and not through Pop, so the test supplies the completion
    // callback and can count its calls.
    screen->OnDisappear([&] { ++done; });
    rig.bed.app.Seconds(0.2f);
    EXPECT_EQ(done, 0) << "the exit is still fading";
    rig.bed.app.Seconds(0.2f);
    EXPECT_EQ(done, 1);
    // The popped screen's inactive hook only switches it off: no second fade.
    screen->OnBecameInactive();
    rig.bed.app.Frame();
    EXPECT_FALSE(screen->GetGameObject()->ActiveSelf());
    EXPECT_EQ(rig.Alpha("Activity"), 0);
    EXPECT_NEAR(rig.Y("Activity"), kRestY, 1e-3f) << "an exit leaves the screen at rest, transparent";
    // Longer than a whole fade, so a late second completion would have raised the count by now.
    rig.bed.app.Seconds(0.5f);
    EXPECT_EQ(done, 1);
}

TEST(FadingStackScreenTest, BlurFollowsTheScreenAndStartsHidden) {
    Rig rig;
    rig.Run("push Blurred");
    auto* blur = rig.Screen("Blurred")->GetComponent<BlurredBackground>();
    // One frame into the entrance the blur must still be below its full size, which shows that it
    // does not start at the material's own value.
    rig.bed.app.Frame();
    EXPECT_LT(blur->CurrentSize(), 3);
    rig.Run("wait 0.5");
    EXPECT_NEAR(blur->CurrentSize(), 3, 1e-3f);
    EXPECT_NEAR(blur->CurrentColor().b, 0.6f, 1e-3f);
    rig.Run("pop");
    rig.Run("wait 0.5");
    // The component is still read after the pop; the Blurred template is registered as poolable.
    // Size goes back to 0 and red rises from the material's 0.2 to 1.
    EXPECT_NEAR(blur->CurrentSize(), 0, 1e-3f);
    EXPECT_NEAR(blur->CurrentColor().r, 1, 1e-3f);
}

TEST(FadingStackScreenTest, AFailingExitIsLoggedAndStillCompletes) {
    engine::Log::Capture log;
    Rig rig;
    rig.Run("push Appearing");
    rig.Run("wait 0.4");
    rig.Run("push Faulty");
    rig.Run("wait 0.4");
    rig.Run("pop");
    // Much shorter than a fade: the failed exit has to release the stack soon after its exception.
    rig.Run("wait 0.1");
    EXPECT_EQ(log.Count("error"), 1) << log.All();
    EXPECT_NE(log.All().find("the exit broke"), std::string::npos);
    EXPECT_EQ(rig.nav->GetStackSize(), 1);
    // If the stack had stopped at the failed exit, the last entry would still be Faulty.
    EXPECT_EQ(rig.activations.back(), "Appearing") << "the stack went on to the screen below";
}

TEST(FadingStackScreenTest, AScreenDestroyedDuringItsEntranceStillCompletesItOnce) {
    Rig rig;
    rig.Run("push Blurred");
    engine::GameObject* go = rig.Screen("Blurred");
    auto* screen = go->GetComponent<Blurred>();
    int done = 0;
    screen->OnAppear([&] { ++done; });
    // Nothing touches the screen after this; the test reads just the counter, which lives on its
    // own stack frame.
    engine::GameObject::Destroy(go);
    rig.Run("wait 0.5");
    EXPECT_EQ(done, 1) << "the navigator's completion runs, once, without the screen";
}

TEST(FadingStackScreenTest, AReusedScreenKeepsItsRest) {
    Rig rig;
    // Repeating shows drift. If an instance took its lowered start for its new rest, the height
    // would go 200, 150, 100 over the three uses. Both screens are popped, so each round begins
    // with an empty stack.
    for (int i = 0; i < 3; ++i) {
        rig.Run("push Appearing");
        rig.Run("wait 0.4");
        rig.Run("push Pooled");  // the same instance each time
        rig.Run("wait 0.4");
        EXPECT_NEAR(rig.Y("Pooled"), kRestY, 1e-3f) << "use " << i;
        rig.Run("pop");
        rig.Run("wait 0.4");
        rig.Run("pop");
        rig.Run("wait 0.4");
    }
}

}  // namespace
}  // namespace UI::Kit::Screens
