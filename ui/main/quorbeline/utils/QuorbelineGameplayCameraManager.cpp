#include "ui/main/quorbeline/utils/QuorbelineGameplayCameraManager.h"

#include <string>

#include "contracts/progression/gametasks/TasksScreenKey.h"
#include "engine/core/Log.h"
#include "foundation/bootstrap/scene/GameplayCameraInstaller.h"
#include "foundation/navigation/NavigatorsIds.h"

namespace UI::Root::ScreensNavigator::Screens::Quorbeline::Utils {

void QuorbelineGameplayCameraManager::Inject(engine::Injector& in) {
    in.TryResolveId(_mainStackNavigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolveId(_tasksScreen, Tasks::TasksScreenKey::Id);
    std::shared_ptr<engine::Camera> camera;
    if (in.TryResolveId(camera, ::Services::Bootstrap::GameplayCameraInstaller::kCameraId))
        _camera = camera.get();
    else
        engine::Log::Warning("QuorbelineGameplayCameraManager: the scene binds no gameplay camera");
}

std::vector<Navigation::ScreenRequest<Navigation::StackScreen>>
QuorbelineGameplayCameraManager::ScreensToDeactivateCamera() const {
    if (!_tasksScreen) return {};
    return {*_tasksScreen};
}

}  // namespace UI::Root::ScreensNavigator::Screens::Quorbeline::Utils
