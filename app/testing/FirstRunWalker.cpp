/*
 * Boots the whole game inside a test and plays it by simulated touch. Start wires the store,
 * settings, platform and project together and steps until the main state signal arrives. The
 * walker steps time through Frames, which the waits and the touches share, so the frame count and
 * the per-frame callback stay in step with the game. Follow is the main loop: it looks for a hand
 * at the spot a hint expects, taps the target or replays the recorded drag, and repeats until the
 * hint is done. Touches are logged as they are injected, and TouchScript turns that log into JSON.
 */
#include "app/testing/FirstRunWalker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "ads/adapter/AdStandInView.h"
#include "ads/monetization/PreInterAlert.h"
#include "app/GameComposition.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/data/Settings.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopProductAnalytics.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scenes/SceneManager.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "home/scenes/NewQuorbelineScene.h"
#include "tutorial/machinery/TutorialHand.h"

namespace app::Testing {

namespace {

// Two thresholds with a gap between them: RecordDrag takes a scale of 0.86 or less as a press and
// 0.99 or more as a release, so a hand easing through 0.9 changes nothing.
constexpr float kPressed = 0.86f;
constexpr float kReleased = 0.99f;
// Long enough for a hand hidden by a touch to come back after its quiet time.
constexpr double kHandWait = 8;
// The countdown alert and the advert after it.
constexpr double kAdvertWait = 30;

// Depth first, and a later match overwrites an earlier one, so the last in hierarchy order wins.
// An inactive object cuts off its whole subtree, and `found` keeps its value when nothing matches.
void FindButtons(const engine::Transform& t, std::string_view name, engine::Button*& found) {
    const engine::GameObject* object = t.GetGameObject();
    if (!object->ActiveInHierarchy()) return;
    if (object->GetName() == name)
        if (auto* button = object->GetComponent<engine::Button>(); button && button->IsInteractable()) found = button;
    for (int i = 0; i < t.GetChildCount(); ++i) FindButtons(*t.GetChild(i), name, found);
}

// A hand faded to half alpha or less is left out, but its children are still searched; only an
// inactive object ends the descent.
void FindHands(const engine::Transform& t, std::vector<engine::Image*>& hands) {
    const engine::GameObject* object = t.GetGameObject();
    if (!object->ActiveInHierarchy()) return;
    if (object->CompareTag(Game::Tutorial::Hand::kTag))
        if (auto* image = object->GetComponent<engine::Image>(); image && image->GetColor().a > 0.5f)
            hands.push_back(image);
    for (int i = 0; i < t.GetChildCount(); ++i) FindHands(*t.GetChild(i), hands);
}

// The absolute value lets a hand flipped by a negative scale be held to the same press and release
// thresholds.
float Scale(const engine::Image& hand) { return std::abs(hand.GetTransform()->GetLocalScale().y); }

}  // namespace

FirstRunWalker::FirstRunWalker() : FirstRunWalker(Options{}) {}

// `_app` is declared before `_options`, so the seed is read before the options are moved from.
// Swapping the two members would break that.
FirstRunWalker::FirstRunWalker(Options options) : _app(options.seed), _options(std::move(options)) {
    // The object's address in the name keeps walkers alive at the same time in separate
    // directories. An address can come round again, hence the wipe before the directory is made.
    _dataDir = std::filesystem::path(::testing::TempDir()) /
               ("first-run-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    _app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
    _app.app().Extension<engine::InputSystem>().SetScreenSize(kScreenWidth, kScreenHeight);
    // A store passed in is shared, not copied, so progress made here shows to whoever else holds
    // it.
    _store = _options.store ? _options.store
                            : std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
}

FirstRunWalker::~FirstRunWalker() {
    // With an error code a failed removal is reported there instead of thrown, as a throw from a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
}

::testing::AssertionResult FirstRunWalker::Start() {
    // The save has to be written before the game is composed and started, so that the game finds
    // it at its first read.
    if (_options.save) _options.save(*_store);
    auto settings = std::make_shared<engine::Settings>();
    engine::DesktopPlatformOptions platformOptions;
    platformOptions.dataDirectory = _dataDir;
    platformOptions.localizationDirectory = std::filesystem::path(PET_ASSETS_DIR) / "localization";
    // The platform gets the app's own clock, so its services and the stepped frames go by one
    // time.
    platformOptions.clock = _app.app().ClockPtr();
    auto platform = engine::CreateDesktopPlatform(*settings, _store, platformOptions);
    platform.AttachTo(_app.app());
    // The cast gives null for any other analytics implementation; TutorialActions and
    // AnalyticsEvents then return empty lists.
    _analytics = std::dynamic_pointer_cast<engine::DesktopProductAnalytics>(platform.analytics);
    ComposeGame(_project, {_store, settings, std::move(platform), PET_ASSETS_DIR, {}});
    // Subscribed before the project starts, or a signal sent during the start would be missed and
    // the wait below would run out.
    Project().Resolve<engine::SignalBus>()->Subscribe<Services::StartScreens::MainGameStateAppliedSignal>(
        [this] { _mainStateApplied = true; });
    _project.Start();
    if (!WaitUntil([this] { return _mainStateApplied; }, 20))
        return ::testing::AssertionFailure() << "the game never reached its main state";
    // The main screen's fade and the first context's load.
    Seconds(1);
    return ::testing::AssertionSuccess();
}

std::shared_ptr<engine::Container> FirstRunWalker::Home() const {
    auto& scenes = engine::SceneManager::Current();
    return scenes.GetSceneContainer(scenes.GetScene(std::string(Game::Home::kNewQuorbelineSceneName)));
}

// The count goes up before the callback runs, so a callback that asks for Frame() gets the number
// of the frame just finished.
void FirstRunWalker::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        _app.Frame();
        ++_frame;
        if (_options.everyFrame) _options.everyFrame();
    }
}

// Rounds up to whole frames: 0.51 s is 30.6 and becomes 31. The small subtraction keeps a product
// that lands a rounding error above a whole number from costing an extra frame.
void FirstRunWalker::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-6))); }

// The condition is tested before each step and once more after the last, so one that already holds
// costs no frame, and zero seconds is a plain test. On success no further frame is stepped: what
// the condition saw is still true for the caller.
bool FirstRunWalker::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        if (condition()) return true;
        Frames(1);
    }
    return condition();
}

std::vector<engine::Scene*> FirstRunWalker::Scenes() {
    auto& world = engine::World::Current();
    std::vector<engine::Scene*> scenes = world.GetScenes();
    // The persistent scene goes last, so FindButton, which keeps its last match, prefers a button
    // there over one of the same name in another scene.
    scenes.push_back(&world.GetPersistentScene());
    return scenes;
}

std::shared_ptr<engine::Container> FirstRunWalker::SceneContainer(const std::string& name) {
    auto& scenes = engine::SceneManager::Current();
    engine::Scene* scene = scenes.GetScene(name);
    return scene ? scenes.GetSceneContainer(scene) : nullptr;
}

std::vector<engine::Image*> FirstRunWalker::VisibleHands() {
    std::vector<engine::Image*> hands;
    for (engine::Scene* scene : Scenes())
        for (engine::GameObject* root : scene->GetRootGameObjects()) FindHands(*root->GetTransform(), hands);
    return hands;
}

engine::Image* FirstRunWalker::VisibleHand(std::optional<engine::Vector2> near) const {
    engine::Image* nearest = nullptr;
    float best = 0;
    for (engine::Image* hand : VisibleHands()) {
        // Without a point each distance is 0 and the strict comparison below keeps the first hand
        // found.
        const float distance = near ? (ScreenPoint(*hand->GetTransform()) - *near).Magnitude() : 0;
        if (!nearest || distance < best) {
            nearest = hand;
            best = distance;
        }
    }
    return nearest;
}

engine::Image* FirstRunWalker::WaitForHand(double seconds) {
    WaitUntil([this] { return VisibleHand() != nullptr; }, seconds);
    // Looked up afresh after the wait, so a wait that runs out gives null.
    return VisibleHand();
}

engine::Vector2 FirstRunWalker::ScreenPoint(const engine::Transform& transform) {
    const engine::Vector3 world = transform.GetPosition();
    const auto* canvas = transform.GetGameObject()->GetComponentInParent<engine::Canvas>();
    // The root canvas decides the render mode for canvases nested in it. Its camera is passed on
    // only in camera mode; otherwise the projection gets null.
    engine::Canvas* root = canvas ? const_cast<engine::Canvas*>(canvas)->GetRootCanvas() : nullptr;
    const engine::Camera* camera =
        root && root->GetRenderMode() == engine::RenderMode::ScreenSpaceCamera ? root->GetWorldCamera() : nullptr;
    return engine::RectTransform::WorldToScreenPoint(camera, world);
}

std::optional<engine::Vector2> FirstRunWalker::Centre(const engine::Transform* rect) {
    if (!rect || !rect->GetGameObject()->ActiveInHierarchy()) return std::nullopt;
    const auto* r = rect->GetGameObject()->GetComponent<engine::RectTransform>();
    if (!r) return ScreenPoint(*rect);
    const auto corners = r->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so half their sum is the middle wherever the pivot
    // sits: (100, 200) and (300, 260) give (200, 230). ScreenPoint would give the transform's
    // position instead.
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const auto* canvas = rect->GetGameObject()->GetComponentInParent<engine::Canvas>();
    engine::Canvas* root = canvas ? const_cast<engine::Canvas*>(canvas)->GetRootCanvas() : nullptr;
    const engine::Camera* camera =
        root && root->GetRenderMode() == engine::RenderMode::ScreenSpaceCamera ? root->GetWorldCamera() : nullptr;
    return engine::RectTransform::WorldToScreenPoint(camera, middle);
}

std::vector<engine::Vector2> FirstRunWalker::RecordDrag(engine::Image& shown, double cycleSeconds, double seconds) {
    // Frames are stepped while the hand is watched and the game may destroy it meanwhile, so it is
    // read again through the reference after each step.
    const engine::Ref<engine::Image> hand(&shown);
    const auto visible = [&hand] {
        engine::Image* image = hand.Get();
        return image && image->GetGameObject()->ActiveInHierarchy() && image->GetColor().a > 0.5f;
    };
    // One frame budget, 360 for the default 6 s, is shared by the wait for a release, the wait for
    // a press and, without a cycle length, the recording itself.
    const int frames = static_cast<int>(seconds * 60);
    int i = 0;
    // A cycle already pressed is let go by: its start is behind us.
    for (; i < frames && visible() && Scale(*hand.Get()) < kReleased; ++i) Frames(1);
    for (; i < frames && visible() && Scale(*hand.Get()) > kPressed; ++i) Frames(1);
    if (i == frames || !visible()) return {};
    // Followed to its release even if it fades on the way.
    std::vector<engine::Vector2> path;
    const int cycle = static_cast<int>(cycleSeconds * 60);
    // With a cycle length the loop is bounded by frames since the press, not by the budget: 2 s
    // gives 120 steps and 121 points, both ends included. Without one it runs until the scale is
    // back at 0.99, and the release point is the last in the path.
    for (int held = 0; cycle > 0 ? held <= cycle : i < frames; ++i, ++held) {
        engine::Image* image = hand.Get();
        // A hand that goes away midway discards the partial path, since an empty result is how
        // callers learn that no full gesture was seen.
        if (!image || !image->GetGameObject()->ActiveInHierarchy()) return {};
        path.push_back(ScreenPoint(*image->GetTransform()));
        if (cycle > 0 ? held == cycle : Scale(*image) >= kReleased) return path;
        Frames(1);
    }
    return {};
}

// Touches are injected between frames and take effect in the next one: a touch made when the count
// is 41 is logged for frame 42. Record therefore has to be called before the frame is stepped.
void FirstRunWalker::Record(const char* phase, engine::Vector2 at) { _touches.push_back({_frame + 1, phase, at}); }

// Down and up go in separate frames, so the game sees the finger resting for one frame. Both in
// the same frame could pass unseen.
void FirstRunWalker::Tap(engine::Vector2 at) {
    auto& input = _app.app().Extension<engine::InputSimulator>();
    input.TouchDown(0, at);
    Record("down", at);
    Frames(1);
    input.TouchUp(0);
    Record("up", at);
    Frames(1);
}

void FirstRunWalker::Drag(const std::vector<engine::Vector2>& path) {
    if (path.empty()) return;
    auto& input = _app.app().Extension<engine::InputSimulator>();
    input.TouchDown(0, path.front());
    Record("down", path.front());
    Frames(1);
    // One point a frame replays the path at the speed RecordDrag sampled it. A path of n points
    // takes n + 1 frames, the last for the lift.
    for (std::size_t i = 1; i < path.size(); ++i) {
        input.TouchMove(0, path[i]);
        Record("move", path[i]);
        Frames(1);
    }
    input.TouchUp(0);
    Record("up", path.back());
    Frames(1);
}

bool FirstRunWalker::Hold(engine::Vector2 at, const std::function<bool()>& release, double seconds) {
    auto& input = _app.app().Extension<engine::InputSimulator>();
    input.TouchDown(0, at);
    Record("down", at);
    Frames(1);
    const bool released = WaitUntil(release, seconds);
    // The finger is lifted even when the wait ran out, so a failed hold leaves no touch pressed
    // for the steps after it.
    input.TouchUp(0);
    Record("up", at);
    Frames(1);
    return released;
}

engine::Button* FirstRunWalker::FindButton(std::string_view name) {
    engine::Button* found = nullptr;
    for (engine::Scene* scene : Scenes())
        for (engine::GameObject* root : scene->GetRootGameObjects()) FindButtons(*root->GetTransform(), name, found);
    return found;
}

::testing::AssertionResult FirstRunWalker::TapButton(std::string_view name, double seconds) {
    // Sat out before the wait below, so an advert already up does not eat into `seconds`.
    SitOutAdverts();
    // A player taps a button once it has come to rest: a screen sliding in takes no touch yet.
    std::optional<engine::Vector2> last;
    int still = 0;
    const bool found = WaitUntil(
        [&] {
            engine::Button* button = FindButton(name);
            std::optional<engine::Vector2> at = button ? Centre(button->GetTransform()) : std::nullopt;
            // A screen still scaled to nothing, waiting to grow in, is at rest too.
            if (at && button->GetTransform()->GetLossyScale().y < 1e-3f) at.reset();
            // Rest means ten comparisons in a row with under half a pixel of movement. The first
            // sighting has nothing to compare with, so the button must be seen for at least 11
            // frames; a jump or a disappearance starts the count again.
            still = at && last && (*at - *last).Magnitude() < 0.5f ? still + 1 : 0;
            last = at;
            return still >= 10;
        },
        seconds);
    if (!found) return ::testing::AssertionFailure() << "no button " << name << " at rest to tap";
    // No frame has passed since the condition held, so the second lookup finds the same button and
    // its centre is there.
    Tap(*Centre(FindButton(name)->GetTransform()));
    return ::testing::AssertionSuccess();
}

engine::Vector2 FirstRunWalker::Expected(const Hint& hint, engine::Vector2 target, const engine::Image& hand) const {
    const engine::Transform* parent = hand.GetTransform()->GetParent();
    // The offset is in canvas units and is scaled by the hand's parent, not by the hand, whose own
    // scale shrinks as it presses. With a parent scale of 0.5 an offset of 67.5 adds 33.75.
    const engine::Vector3 scale = parent ? parent->GetLossyScale() : engine::Vector3{1, 1, 1};
    return target + engine::Vector2(hint.offset.x * scale.x, hint.offset.y * scale.y);
}

bool FirstRunWalker::AdvertShowing() {
    if (Find<Game::Services::AdsMonetization::PreInterAlert>()) return true;
    // The view can exist without its card, so finding it is not enough to call an advert showing.
    const auto* advert = Find<Services::Ads::AdStandInView>();
    return advert && advert->IsCardShown();
}

// True means an advert was met, not that it has gone: after a wait that ran out it is still true,
// which is why Follow asks AdvertShowing again.
bool FirstRunWalker::SitOutAdverts() {
    if (!AdvertShowing()) return false;
    WaitUntil([] { return !AdvertShowing(); }, kAdvertWait);
    // The screen under it comes back before it takes a touch.
    Seconds(1);
    return true;
}

::testing::AssertionResult FirstRunWalker::Follow(const Hint& hint) {
    // A hint without `done` counts as not done here; Follow then returns success after a single
    // gesture.
    const auto done = [&hint] { return hint.done && hint.done(); };
    for (int round = 0; round < hint.maxRounds; ++round) {
        SitOutAdverts();
        // The hint's hand is the one resting at its mark; another tutorial's may show too (the context
        // arrow's), and a moving one is waited for.
        engine::Image* hand = nullptr;
        // Kept outside the wait because the failure message and the tap both need the values of
        // its last check.
        std::optional<engine::Vector2> target;
        engine::Vector2 expected;
        WaitUntil(
            [&] {
                // The hint may finish by itself while the hand is awaited, so that ends the wait
                // too and is told apart right after it.
                if (done()) return true;
                target = hint.target ? hint.target() : std::nullopt;
                if (!target) return false;
                for (engine::Image* shown : VisibleHands()) {
                    expected = Expected(hint, *target, *shown);
                    if ((ScreenPoint(*shown->GetTransform()) - expected).Magnitude() <= hint.tolerance) {
                        hand = shown;
                        return true;
                    }
                }
                return false;
            },
            kHandWait);
        if (done()) return ::testing::AssertionSuccess();
        if (!hand) {
            auto failure = ::testing::AssertionFailure() << hint.name << ", round " << round << ": ";
            if (!target) return failure << "its target is not there";
            failure << "no hand rests at (" << expected.x << ", " << expected.y << ")";
            for (engine::Image* shown : VisibleHands()) {
                const engine::Vector2 at = ScreenPoint(*shown->GetTransform());
                failure << "; " << shown->GetGameObject()->GetName() << " is at (" << at.x << ", " << at.y << ")";
            }
            return failure;
        }
        // An advert came up under the walker's eyes: the round starts again once it has gone.
        if (SitOutAdverts()) {
            if (AdvertShowing()) return ::testing::AssertionFailure() << hint.name << ": an advert stays up";
            // Cancels the loop's increment, so a round lost to an advert does not count against
            // `maxRounds`.
            --round;
            continue;
        }
        if (hint.gesture == Gesture::Tap) {
            const std::optional<engine::Vector2> at = hint.tapAt ? hint.tapAt() : std::nullopt;
            // A found hand implies a target, as the wait compares hands only once it has one.
            Tap(at.value_or(*target));
        } else {
            const std::vector<engine::Vector2> path = RecordDrag(*hand, hint.cycleSeconds);
            // The hint may end while its hand waits to press: a feed lands once the pet has chewed.
            if (path.empty() && done()) return ::testing::AssertionSuccess();
            if (path.empty())
                return ::testing::AssertionFailure() << hint.name << ": the hand never pressed and let go";
            // The target may have moved meanwhile: a screen sliding into place carries it.
            if (const auto now = hint.target ? hint.target() : std::nullopt; now && hand)
                expected = Expected(hint, *now, *hand);
            // The wait above checked where the hand rests; this checks where it first presses, the
            // point the replayed finger will go down on.
            if ((path.front() - expected).Magnitude() > hint.tolerance)
                return ::testing::AssertionFailure()
                       << hint.name << ": the hand (" << hand->GetGameObject()->GetName() << ") presses at ("
                       << path.front().x << ", " << path.front().y << "), not at its target (" << expected.x << ", "
                       << expected.y << ")";
            Drag(path);
        }
        // Lets the game act on the lifted finger before `done` is asked again.
        Frames(2);
        if (!hint.done) return ::testing::AssertionSuccess();
    }
    // The loop ends without testing the last round's gesture, so it is tested here.
    if (done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << hint.name << ": not done after " << hint.maxRounds << " rounds";
}

std::vector<std::string> FirstRunWalker::TutorialActions() const {
    // The product analytics name an event by its category and action.
    constexpr std::string_view kPrefix = "tutorial_";
    std::vector<std::string> actions;
    if (!_analytics) return actions;
    // The prefix must open the name: "tutorial_squishing_completed" gives "squishing_completed",
    // while "customization_tutorial_started" is passed over.
    for (const auto& event : _analytics->Events())
        if (event.name.starts_with(kPrefix)) actions.push_back(event.name.substr(kPrefix.size()));
    return actions;
}

std::vector<std::string> FirstRunWalker::AnalyticsEvents() const {
    std::vector<std::string> names;
    if (_analytics)
        for (const auto& event : _analytics->Events()) names.push_back(event.name);
    return names;
}

std::string FirstRunWalker::TouchScript() const {
    // Screen points count y from the bottom and the script from the top, so y is flipped against
    // the height of 960: 200 becomes 760. Coordinates are rounded to whole pixels, and the finger
    // is 0 throughout, as in the touches themselves.
    nlohmann::json script = nlohmann::json::array();
    for (const Touch& touch : _touches)
        script.push_back({{"frame", touch.frame},
                          {"finger", 0},
                          {"phase", touch.phase},
                          {"x", std::lround(touch.at.x)},
                          {"y", std::lround(kScreenHeight - touch.at.y)}});
    return script.dump();
}

}  // namespace app::Testing
