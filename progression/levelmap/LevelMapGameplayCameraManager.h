#pragma once
// The map's camera renders while the map is the root screen, and sleeps under the level, presenter and
// level-up screens. The presenter screen lives above this library; it is listed by its request, bound
// under PresenterScreenKey by the composition root (absent: it is left out of the list).
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/levelmap/LevelMapScreen.h"
#include "ui/root/ScreenGameplayCameraManagerBase.h"

namespace UI::Root::ScreensNavigator::Screens::LevelMap {

class LevelMapGameplayCameraManager final : public ScreenGameplayCameraManagerBase<LevelMapScreen> {
public:
    static constexpr const char* CameraId = "levelMapCamera";
    static constexpr const char* PresenterScreenKey = "LevelMap/PresenterScreen";

    void Inject(engine::Injector& in);

    std::vector<Navigation::ScreenRequest<Navigation::StackScreen>> ScreensToDeactivateCamera() const override;

protected:
    Navigation::StackNavigator* MainStackNavigator() const override { return _mainStackNavigator.get(); }
    engine::Camera* Camera() const override { return _camera.Get(); }

private:
    std::shared_ptr<Navigation::StackNavigator> _mainStackNavigator;
    std::shared_ptr<Navigation::ScreenRequest<Navigation::StackScreen>> _presenterScreen;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace UI::Root::ScreensNavigator::Screens::LevelMap
