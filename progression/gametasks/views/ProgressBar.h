#pragma once
// A task's progress: a fill that slides in from the left inside a masking frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks::Views {

class ProgressBar final : public engine::Component {
public:
    void SetBar(engine::RectTransform* bar) { _rectTransform = bar; }
    // An empty bar is shifted left by its whole width, a full one sits at 0. Outside 0..1 is clamped.
    void SetProgress(float progress);

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks::Views
