#pragma once
// The home scene's camera renders only while the pet tab is shown, and sleeps under the tasks screen.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/main/quorbeline/QuorbelineScreen.h"
#include "ui/root/ScreenGameplayCameraManagerBase.h"

namespace UI::Root::ScreensNavigator::Screens::Quorbeline::Utils {

class QuorbelineGameplayCameraManager final : public ScreenGameplayCameraManagerBase<QuorbelineScreen> {
public:
    // The root stack navigator and the scene's camera, bound under "GameplayCamera"; a scene without a
    // camera is logged and its manager switches nothing.
    void Inject(engine::Injector& in);

protected:
    std::vector<Navigation::ScreenRequest<Navigation::StackScreen>> ScreensToDeactivateCamera() const override;
    Navigation::StackNavigator* MainStackNavigator() const override { return _mainStackNavigator.get(); }
    engine::Camera* Camera() const override { return _camera.Get(); }

private:
    std::shared_ptr<Navigation::StackNavigator> _mainStackNavigator;
    std::shared_ptr<Navigation::ScreenRequest<Navigation::StackScreen>> _tasksScreen;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Quorbeline::Utils
