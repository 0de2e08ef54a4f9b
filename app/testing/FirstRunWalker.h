#pragma once
// A new player for tests: the whole game in-process on a fresh data directory, seeded, headless at 60
// frames a second on a 540 x 960 screen, touched through the input simulator. It follows the tutorial
// hands: it finds the one showing, checks that it rests where its tutorial puts it, and does what it
// shows, a tap on the target or the hand's own drag replayed as one finger. Every touch is kept, so a
// walk can be written out as a touch script for the binary.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/testing/TestApp.h"

namespace engine {
class Button;
class DesktopProductAnalytics;
class Image;
class Transform;
}  // namespace engine

namespace app::Testing {

class FirstRunWalker {
public:
    static constexpr int kScreenWidth = 540;
    static constexpr int kScreenHeight = 960;

    struct Options {
        std::uint64_t seed = 1;
        // Runs on the store before the game starts: a crafted save.
        std::function<void(engine::KeyValueStore&)> save;
        // The save to play on, as another walk left it; a fresh one without it.
        std::shared_ptr<engine::KeyValueStore> store;
        // Runs after every frame, from the first one of the game.
        std::function<void()> everyFrame;
    };

    enum class Gesture { Tap, Drag };
    // What a tutorial shows and where. The walker checks that the hand rests (a tap) or presses (a drag)
    // at the target plus `offset`, in units of the hand's canvas, then taps the target or replays the drag,
    // round after round until `done` holds.
    struct Hint {
        std::string name;
        Gesture gesture = Gesture::Tap;
        // The target's screen point, or nothing while it is not there.
        std::function<std::optional<engine::Vector2>()> target;
        engine::Vector2 offset{};
        std::function<bool()> done;
        // A hand that never lets go (a circling one) is followed this long after its press.
        double cycleSeconds = 0;
        int maxRounds = 40;
        // How far the hand may sit from where it is meant to, in screen pixels.
        float tolerance = 6;
        // Where a tap lands when not on the target itself: a control whose transform stands off its middle.
        std::function<std::optional<engine::Vector2>()> tapAt = nullptr;
    };

    FirstRunWalker();
    explicit FirstRunWalker(Options options);
    ~FirstRunWalker();
    FirstRunWalker(const FirstRunWalker&) = delete;
    FirstRunWalker& operator=(const FirstRunWalker&) = delete;

    // Starts the game and steps it until the home scene shows the main screen.
    ::testing::AssertionResult Start();

    engine::Container& Project() { return *_project.GetContainer(); }
    // The home scene's container, once it is loaded.
    std::shared_ptr<engine::Container> Home() const;
    engine::KeyValueStore& Store() { return *_store; }
    const std::shared_ptr<engine::KeyValueStore>& SharedStore() const { return _store; }
    engine::testing::TestApp& App() { return _app; }
    int Frame() const { return _frame; }

    void Frames(int n);
    void Seconds(double seconds);
    // Steps until `condition` holds, at most `seconds` of game time; whether it held.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    // The first active component of type T in any loaded scene.
    template <class T>
    static T* Find() {
        for (engine::Scene* scene : Scenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                if (T* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    static std::vector<engine::Scene*> Scenes();
    // The container of a loaded scene, by its name; null while it is not loaded.
    static std::shared_ptr<engine::Container> SceneContainer(const std::string& name);

    // The tutorial hands showing now (active and not see-through).
    static std::vector<engine::Image*> VisibleHands();
    // The one of them nearest `near` (any without it), or null.
    engine::Image* VisibleHand(std::optional<engine::Vector2> near = std::nullopt) const;
    // Waits for a hand to show, at most `seconds`.
    engine::Image* WaitForHand(double seconds = 5);
    static engine::Vector2 ScreenPoint(const engine::Transform& transform);
    // The middle of a UI element on the screen, null while it is not active.
    static std::optional<engine::Vector2> Centre(const engine::Transform* rect);

    // One cycle of the hand from its press (scale 0.85 or less) to its release, in screen points
    // a frame apart; empty when no press came within `seconds`.
    // With `cycleSeconds`, only that long after the press.
    std::vector<engine::Vector2> RecordDrag(engine::Image& hand, double cycleSeconds = 0, double seconds = 6);

    // Touches as a player's finger; each is stepped through.
    void Tap(engine::Vector2 at);
    void Drag(const std::vector<engine::Vector2>& path);
    // A finger pressed at `at` until `release` holds, at most `seconds`; whether it held.
    bool Hold(engine::Vector2 at, const std::function<bool()>& release, double seconds = 10);

    // The last active, interactable button named `name` in any loaded scene, or null.
    static engine::Button* FindButton(std::string_view name);
    // Waits for that button, at most `seconds`, and taps its middle.
    ::testing::AssertionResult TapButton(std::string_view name, double seconds = 5);

    // Whether an advert is in the way: its countdown alert or the advert itself.
    static bool AdvertShowing();
    // Waits, as a player does, until no advert is in the way; whether one was.
    bool SitOutAdverts();

    // Follows the hint until it is done. An advert that comes meanwhile is sat out.
    ::testing::AssertionResult Follow(const Hint& hint);

    // The actions of the "tutorial" analytics events ("squishing_completed"), in the order they were sent.
    std::vector<std::string> TutorialActions() const;
    // The names of every analytics event sent, category and action ("customization_tutorial_started").
    std::vector<std::string> AnalyticsEvents() const;

    // Every touch so far as a touch script (window pixels from the top-left), frames counted from the
    // first frame of the game.
    std::string TouchScript() const;

private:
    void Record(const char* phase, engine::Vector2 at);
    engine::Vector2 Expected(const Hint& hint, engine::Vector2 target, const engine::Image& hand) const;

    engine::testing::TestApp _app;
    engine::ProjectContext _project;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<engine::DesktopProductAnalytics> _analytics;
    std::filesystem::path _dataDir;
    Options _options;
    int _frame = 0;
    struct Touch {
        int frame;
        std::string phase;
        engine::Vector2 at;
    };
    std::vector<Touch> _touches;
    bool _mainStateApplied = false;
};

}  // namespace app::Testing
