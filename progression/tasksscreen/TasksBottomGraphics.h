#pragma once
// A decoration under the tasks that only screens narrower than 9:16 have room for.
#include <memory>

#include "engine/core/Component.h"
#include "engine/di/Injector.h"

namespace engine {
class Camera;
}

namespace UI::Root::ScreensNavigator::Screens::Tasks {

class TasksBottomGraphics final : public engine::Component {
public:
    void Inject(engine::Injector& in) override;
    void Awake() override;

private:
    std::shared_ptr<engine::Camera> _uiCamera;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
