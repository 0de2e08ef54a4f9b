/*
 * Shows and hides one cell by scaling it, and switches its object off while hidden. The shown flag
 * flips before the tween starts, so a repeated call returns at once and an opposite call kills the
 * running tween and takes over.
 */
#include "ui/kit/shelf/ShelfCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace UI::Components {

engine::RectTransform* ShelfCell::RectTransform() {
    if (!_rectTransform) _rectTransform = engine::RectTransform::Ensure(GetGameObject());
    return _rectTransform.Get();
}

// Sets the state at once. A tween left running would overwrite the scale.
void ShelfCell::Initialize(bool isShown) {
    _isShown = isShown;
    engine::Tweens::Kill(GetTransform());
    GetGameObject()->SetActive(isShown);
    const float scale = isShown ? 1.0f : HiddenScale;
    GetTransform()->SetLocalScale({scale, scale, scale});
}

engine::Task<> ShelfCell::Show(float transitionDuration) {
    if (_isShown) co_return;
    _isShown = true;
    GetGameObject()->SetActive(true);
    engine::Tweens::Kill(GetTransform());  // the newer direction wins
    auto tween = engine::Tweens::Scale(GetTransform(), 1.0f, transitionDuration).SetEase(engine::Ease::InOutCirc);
    co_await tween.AwaitCompletion();
}

engine::Task<> ShelfCell::Hide(float transitionDuration) {
    if (!_isShown) co_return;
    _isShown = false;
    // The cell may be destroyed during the wait, so it is reached through this ref afterwards.
    engine::Ref<ShelfCell> self(this);
    engine::Tweens::Kill(GetTransform());
    auto tween =
        engine::Tweens::Scale(GetTransform(), HiddenScale, transitionDuration).SetEase(engine::Ease::InOutCirc);
    co_await tween.AwaitCompletion();
    // A Show that started meanwhile owns the cell now.
    if (ShelfCell* cell = self.Get(); cell && !cell->_isShown) cell->GetGameObject()->SetActive(false);
}

}  // namespace UI::Components
