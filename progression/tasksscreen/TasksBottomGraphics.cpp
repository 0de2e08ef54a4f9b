/*
 * Shows or hides the object it sits on once, in Awake, by comparing the screen's aspect ratio with
 * 9:16.
 */
#include "progression/tasksscreen/TasksBottomGraphics.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "progression/levelscreen/NarrowScreen.h"
#include "ui/kit/layout/UICameraInstaller.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks {

void TasksBottomGraphics::Inject(engine::Injector& in) {
    in.TryResolveId(_uiCamera, Kit::Layout::UICameraInstaller::CameraId);
}

void TasksBottomGraphics::Awake() {
    // Without an injected camera the ratio comes from the screen size, 1080 by 2340 giving about
    // 0.46; a zero height gives 0 instead of a division by zero.
    const float aspect = _uiCamera ? _uiCamera->GetAspect()
                         : engine::Screen::Height() > 0
                             ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height())
                             : 0;
    GetGameObject()->SetActive(Level::IsNarrowerThanNineBySixteen(aspect, 1));
}

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
