/*
 * Supplies a screen's default hooks and its per-frame pass over the data bindings, which the
 * active and inactive hooks switch through one flag.
 */
#include "foundation/navigation/BaseScreen.h"

#include <cstddef>

namespace Navigation {

void BaseScreen::OnAppear(std::function<void()> onComplete) {
    // An empty callback is skipped, since calling one would throw.
    if (onComplete) onComplete();
}

void BaseScreen::OnDisappear(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void BaseScreen::OnBecameActive() {
    _isDataBindersEnabled = true;
}

void BaseScreen::OnBecameInactive() {
    _isDataBindersEnabled = false;
}

void BaseScreen::LateUpdate() {
    if (!_isDataBindersEnabled) return;
    // By index: a setter may bind more data.
    for (std::size_t i = 0; i < _dataBinders.size(); ++i) _dataBinders[i]->UpdateBindingData();
}

}  // namespace Navigation
