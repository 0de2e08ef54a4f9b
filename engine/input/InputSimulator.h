#pragma once
// Scripted input for tests and demo scripts. Every call builds the SDL events a real device would
// send and queues them; they reach InputSystem::HandleSdlEvent at the next frame's input phase
// (TickOrder::InputDevices, where the desktop shell delivers real events), so what a test sees is
// what the real path produces. Positions are screen pixels from the bottom-left, as Input reports.
// Usable on its own (constructed with the App, destroyed before it) or as App::Extension.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL_events.h>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

class App;
class InputSystem;

class InputSimulator {
public:
    // The touch device the simulated fingers belong to.
    static constexpr std::int64_t kTouchDevice = 0x51;

    explicit InputSimulator(App& app);
    ~InputSimulator();
    InputSimulator(const InputSimulator&) = delete;
    InputSimulator& operator=(const InputSimulator&) = delete;

    // `id` is the simulated finger; the Touch's fingerId is assigned by the input system.
    void TouchDown(int id, Vector2 position);
    void TouchMove(int id, Vector2 position);
    void TouchUp(int id);  // where it last was
    // Buttons: 0 left, 1 right, 2 middle.
    void MouseDown(Vector2 position, int button = 0);
    void MouseMove(Vector2 position);
    void MouseUp(int button = 0);
    void Scroll(Vector2 steps);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down in the next frame, up `holdFrames` frames after it.
    void Tap(Vector2 position, int holdFrames = 1, int id = 0);
    void Click(Vector2 position, int button = 0, int holdFrames = 1);
    // Any event, delivered `framesLater` frames after the next frame.
    void Queue(const SDL_Event& event, int framesLater = 0);
    int PendingEvents() const { return static_cast<int>(queue_.size()); }

private:
    struct Scheduled {
        int frame;
        SDL_Event event;
    };
    void Deliver();
    void Finger(Uint32 type, int id, Vector2 position, int framesLater);
    void Button(bool down, Vector2 position, int button, int framesLater);
    SDL_Point ToWindow(Vector2 position) const;

    App& app_;
    InputSystem& input_;
    std::uint64_t tick_ = 0;
    std::vector<Scheduled> queue_;
    std::unordered_map<int, Vector2> fingers_;  // last position of each simulated finger
    Vector2 mouse_;
};

}  // namespace engine
