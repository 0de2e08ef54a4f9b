#include "minigames/framework/widgets/MinigameProgressBar.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Game::MiniGames::Widgets {

void MinigameProgressBar::Setup(engine::Image* fill) { _fill = fill; }

void MinigameProgressBar::SetSize(std::int32_t size) {
    // A full bar starts the new size empty.
    if (_count >= _size) _count = 0;
    _size = std::max<std::int32_t>(1, size);
    _count = std::min(_count, _size);
    Show();
}

void MinigameProgressBar::TryAddScore() {
    _count = _count >= _size ? 1 : _count + 1;
    Show();
}

void MinigameProgressBar::Show() {
    engine::Image* fill = _fill.Get();
    if (!fill) return;
    engine::Ref<engine::Image> ref(fill);
    const float target = static_cast<float>(_count) / static_cast<float>(_size);
    engine::Tweens::Kill(fill);
    engine::Tweens::To([ref] { return ref ? ref->GetFillAmount() : 0.0f; },
                       [ref](float v) {
                           if (engine::Image* image = ref.Get()) image->SetFillAmount(v);
                       },
                       target, FILL_TIME)
        .SetTarget(fill);
}

}  // namespace Game::MiniGames::Widgets
