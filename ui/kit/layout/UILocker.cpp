/*
 * Uses the active state of the component's own object as the lock, so there is no separate flag to
 * keep in step.
 */
#include "ui/kit/layout/UILocker.h"

#include "engine/core/GameObject.h"

namespace UI::Kit::Layout {

void UILocker::Activate() {
    GetGameObject()->SetActive(true);
}

void UILocker::Deactivate() {
    GetGameObject()->SetActive(false);
}

bool UILocker::IsActive() const {
    return GetGameObject()->ActiveSelf();
}

}  // namespace UI::Kit::Layout
