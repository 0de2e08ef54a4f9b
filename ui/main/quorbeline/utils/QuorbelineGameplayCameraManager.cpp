/*
 * Takes the root stack navigator and the scene's camera from the injector for the screen camera
 * manager it derives from.
 */
#include "ui/main/quorbeline/utils/QuorbelineGameplayCameraManager.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/bootstrap/scene/GameplayCameraInstaller.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "ui/progression/gametasks/TasksScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Quorbeline::Utils {

void QuorbelineGameplayCameraManager::Inject(engine::Injector& in) {
    in.TryResolveId(_mainStackNavigator, Navigation::NavigatorsIds::RootScreens);
    std::shared_ptr<engine::Camera> camera;
    // The camera lookup fills a local shared pointer and _camera is set from its raw pointer, so
    // this manager holds no shared ownership of the camera.
    if (in.TryResolveId(camera, ::Services::Bootstrap::GameplayCameraInstaller::kCameraId))
        _camera = camera.get();
    else
        engine::Log::Warning("QuorbelineGameplayCameraManager: the scene binds no gameplay camera");
}

std::vector<std::type_index> QuorbelineGameplayCameraManager::ScreensToDeactivateCamera() const {
    return {typeid(Tasks::TasksScreen)};
}

}  // namespace UI::Root::ScreensNavigator::Screens::Quorbeline::Utils
