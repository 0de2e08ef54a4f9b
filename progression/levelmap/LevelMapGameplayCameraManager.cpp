/*
 * Gives the shared camera manager what it needs for the map: the root screen stack, the map's
 * camera and the screens that put it to sleep. Inject collects these, and the base class reads
 * them through the overrides.
 */
#include "progression/levelmap/LevelMapGameplayCameraManager.h"

#include "engine/core/Log.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "progression/levelscreen/LevelScreen.h"
#include "progression/levelup/LevelUpScreen.h"

namespace UI::Root::ScreensNavigator::Screens::LevelMap {

void LevelMapGameplayCameraManager::Inject(engine::Injector& in) {
    in.TryResolveId(_mainStackNavigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolveId(_presenterScreen, PresenterScreenKey);
    std::shared_ptr<engine::Camera> camera;
    // The scene owns the camera, so only a Ref is kept. A scene without one gets a warning, not a
    // failure.
    if (in.TryResolveId(camera, CameraId))
        _camera = camera.get();
    else
        engine::Log::Warning("LevelMapGameplayCameraManager: the scene binds no map camera");
}

std::vector<Navigation::ScreenRequest<Navigation::StackScreen>>
LevelMapGameplayCameraManager::ScreensToDeactivateCamera() const {
    using Request = Navigation::ScreenRequest<Navigation::StackScreen>;
    std::vector<Request> screens{Request::For<Level::LevelScreen>()};
    // Copies the request, so the returned list does not depend on the bound one.
    if (_presenterScreen) screens.push_back(*_presenterScreen);
    screens.push_back(Request::For<LevelUp::LevelUpScreen>());
    return screens;
}

}  // namespace UI::Root::ScreensNavigator::Screens::LevelMap
