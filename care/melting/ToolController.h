#pragma once
// The burner the player drags around the jelly with one finger. A touch that begins on the screen's
// scene view starts heating; the burner follows the finger over a dome above an ellipse around its
// target (onto the ellipse's rim when the finger is outside it), catching up faster the farther it is,
// and wherever it goes it is the melter's heat point. Until then, and whenever the finger lifts, it
// stands in sight at its rest place while the heat point is far away, so the jelly stops changing; once
// the jelly has melted it goes.
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "foundation/engine/input/InputPointer.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Camera;
class EventSystem;
class GameObject;
class Injector;
class Transform;
}  // namespace engine

namespace Services::Input {
class IInputService;
}

namespace Game::Melting {

class Melter;

class ToolController final : public engine::Component {
public:
    static constexpr std::string_view SCENE_VIEW_DI_ID = "SCENE_VIEW_GO";
    static constexpr float ShrinkSeconds = 0.5f;
    // Where the heat point waits while nobody heats, and the burner once the jelly has melted.
    static constexpr engine::Vector3 ParkPosition{100, 100, 0};  // z is kept

    struct Settings {
        engine::Vector3 burnerOffset;
        float circleRadius = 1.5f;
        float yCoef = 1;
        float minSpeed = 6;
        // The idle burner's place, from the target's position (z is kept).
        engine::Vector3 restOffset;
    };

    void Setup(Melter* melter, engine::Transform* target, engine::Camera* camera, Settings settings);
    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    Utils::Events::Event<>& OnMeltingStart() { return _onMeltingStart; }
    Utils::Events::Event<>& OnMeltingStop() { return _onMeltingStop; }
    void MoveMelter(engine::Vector3 pos);

    // Where the burner heads for a finger at this world point (on the camera's near plane).
    engine::Vector3 TargetFor(engine::Vector3 fingerWorld) const;
    // The burner's step towards the target in one frame of dt seconds.
    engine::Vector3 StepTowards(engine::Vector3 from, engine::Vector3 target, float dt) const;

    engine::Vector3 RestPosition() const;

    bool IsMeltingStarted() const { return _isMeltingStarted; }
    bool IsMeltingFinished() const { return _isMeltingFinished; }

    void OnStartTouch(const ::Services::Input::InputPointer& pointer);
    void Move(const ::Services::Input::InputPointer& pointer);
    void OnEndTouch(const ::Services::Input::InputPointer& pointer);

private:
    bool StartsOnSceneView(const ::Services::Input::InputPointer& pointer) const;
    // Stops heating and puts the burner at `at` (its z kept); the heat point goes far away.
    void ResetTool(engine::Vector3 at);
    void HandleMeltingEnd();
    engine::Task<> FinishRoutine();

    Settings _settings;
    engine::Ref<engine::Transform> _target;
    engine::Ref<Melter> _melter;
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<::Services::Input::IInputService> _inputService;
    engine::Ref<engine::GameObject> _sceneView;
    engine::Vector3 _circleOffset;
    bool _isMeltingStarted = false;
    bool _isMeltingFinished = false;
    bool _subscribed = false;
    Utils::Events::InvokableEvent<> _onMeltingStart;
    Utils::Events::InvokableEvent<> _onMeltingStop;
};

}  // namespace Game::Melting
