/*
 * Times a pointer press and, on release, casts a ray at the scene's level points to open the one
 * it hits. Initialize subscribes the two handlers, the down handler starts the clock, Tick adds
 * frame time to it, and the up handler reads it and picks the level. LateDispose unsubscribes.
 */
#include "progression/levelmap/LevelMapSelector.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/levelmap/Level.h"
#include "progression/levelmap/LevelMapFlowStarter.h"
#include "progression/levelmap/LevelMapGameplayCameraManager.h"
#include "progression/levelscreen/LevelScreen.h"

namespace Game::LevelMap {

// Each binding is optional and its absence is met where it is used: without an input service
// nothing is subscribed, without levels or a camera a release opens nothing.
void LevelMapSelector::Inject(engine::Injector& in) {
    in.TryResolve(_flowStarter);
    std::shared_ptr<engine::Camera> camera;
    if (in.TryResolveId(camera, UI::Root::ScreensNavigator::Screens::LevelMap::LevelMapGameplayCameraManager::CameraId))
        _camera = camera.get();
    in.TryResolve(_inputService);
    in.TryResolve(_levels);
    in.TryResolveId(_mainStackNavigator, Navigation::NavigatorsIds::RootScreens);
}

void LevelMapSelector::Initialize() {
    if (!_inputService) return;
    _inputService->AddPointerDownListener({this, &LevelMapSelector::HandlePointerDown});
    _inputService->AddPointerUpListener({this, &LevelMapSelector::HandlePointerUp});
    _listening = true;
}

void LevelMapSelector::LateDispose() {
    // The flag is set only after subscribing, so it also vouches for _inputService being non-null,
    // and a second call does nothing.
    if (!_listening) return;
    _inputService->RemovePointerDownListener({this, &LevelMapSelector::HandlePointerDown});
    _inputService->RemovePointerUpListener({this, &LevelMapSelector::HandlePointerUp});
    _listening = false;
}

void LevelMapSelector::Tick() {
    // Three frames of 0.08 s make 0.24 and still count as a tap; a fourth makes 0.32, past
    // ClickDelay.
    if (_isCalculating) _timePassed += engine::Time::DeltaTime();
}

bool LevelMapSelector::IsLevelScreenShown() const {
    using UI::Root::ScreensNavigator::Screens::Level::LevelScreen;
    // Looks at the top of the stack alone; with no navigator the answer is false.
    return _mainStackNavigator && dynamic_cast<LevelScreen*>(_mainStackNavigator->GetCurrent());
}

bool LevelMapSelector::IsFlowShown() const {
    const std::shared_ptr<LevelMapFlowStarter> starter = _flowStarter.lock();
    // False once the starter is gone, which makes both handlers ignore the pointer.
    return starter && starter->IsFlowShown();
}

void LevelMapSelector::HandlePointerDown(const ::Services::Input::InputPointer&) {
    if (IsLevelScreenShown()) return;
    if (IsFlowShown()) _isCalculating = true;
}

void LevelMapSelector::HandlePointerUp(const ::Services::Input::InputPointer& pointer) {
    if (IsLevelScreenShown() || !IsFlowShown()) return;
    // A press that began during the flow or under a level screen is no tap on the map.
    if (_isCalculating && _timePassed < ClickDelay && _levels) {
        if (engine::Camera* camera = _camera.Get()) {
            const engine::Ray ray = camera->ScreenPointToRay(pointer.Position());
            // The first point hit wins, even if a later one lies nearer the camera; dead
            // references and points without a collider are passed over.
            for (const engine::Ref<Level>& ref : _levels->levels) {
                Level* level = ref.Get();
                engine::Collider* collider = level ? level->LevelCollider() : nullptr;
                engine::RaycastHit hit;
                if (collider && collider->Raycast(ray, hit, engine::Mathf::Infinity)) {
                    level->ShowLevelScreen();
                    break;
                }
            }
        }
    }
    _isCalculating = false;
    _timePassed = 0;
}

}  // namespace Game::LevelMap
