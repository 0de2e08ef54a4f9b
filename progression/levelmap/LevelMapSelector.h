#pragma once
// Turns a short tap on the map into a level point: a press under 0.3 s of frame time, cast from the map
// camera and tested against each point's collider in list order. A longer press is a drag of the map.
// Nothing is tapped while the flow runs or a level screen is on top.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"

#include "engine/render/Camera.h"
namespace Navigation {
class StackNavigator;
}
namespace Services::Input {
class IInputService;
class InputPointer;
}  // namespace Services::Input

namespace Game::LevelMap {

class Level;
class LevelMapFlowStarter;

// The scene's level points, in the order taps test them.
struct LevelMapLevels {
    std::vector<engine::Ref<Level>> levels;
};

class LevelMapSelector final : public engine::IInitializable, public engine::ITickable, public engine::ILateDisposable {
public:
    static constexpr float ClickDelay = 0.3f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void LateDispose() override;

    void HandlePointerDown(const ::Services::Input::InputPointer& pointer);
    void HandlePointerUp(const ::Services::Input::InputPointer& pointer);

private:
    bool IsLevelScreenShown() const;
    bool IsFlowShown() const;

    std::weak_ptr<LevelMapFlowStarter> _flowStarter;  // a scene object
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<::Services::Input::IInputService> _inputService;
    std::shared_ptr<LevelMapLevels> _levels;
    std::shared_ptr<Navigation::StackNavigator> _mainStackNavigator;
    float _timePassed = 0;
    bool _isCalculating = false;
    bool _listening = false;
};

}  // namespace Game::LevelMap
