/*
 * Turns scoring steps into a tweened fill, stars and level-ups. TryAddScore counts the step at
 * once, waits for the fill and only then judges the result, so several calls can be waiting
 * together. Each remembers its own step number and the generation it began in; Empty raises the
 * generation, which makes waiting steps of the old level drop out.
 */
#include "minigames/framework/widgets/MinigameProgressBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::MiniGames {

void MinigameProgressBar::Awake() {
    // SetSize raises the size to 1, since TryAddScore divides by it.
    if (levelSize < 1) SetSize(levelSize);
    if (engine::Transform* fill = filler.Get()) {
        // The scale set in the editor stands for a full bar, so it is read before the fill is
        // emptied.
        _startScale = fill->GetLocalScale().x;
        _zeroScale = {0, fill->GetLocalScale().y, fill->GetLocalScale().z};
        fill->SetLocalScale(_zeroScale);
    }
    ResetStars();
}

engine::Task<> MinigameProgressBar::TryAddScore() {
    if (!_isAddingScore) co_return;
    const std::int32_t step = ++_totalSize;
    const std::uint32_t generation = _generation;
    // From the count, not from the fill's scale: a step taken mid-tween must not leave the bar short.
    const float target = _startScale * static_cast<float>(step) / static_cast<float>(levelSize);
    // The bar may be destroyed during the wait, so after it members are reached only through this
    // reference.
    engine::Ref<MinigameProgressBar> self(this);
    if (engine::Transform* fill = filler.Get()) {
        engine::Tweens::Kill(fill);
        co_await engine::Tweens::ScaleX(fill, target, kFillDuration).AwaitCompletion();
    }
    MinigameProgressBar* bar = self.Get();
    if (!bar || bar->_generation != generation || !bar->_isAddingScore) co_return;
    // Uses the step captured before the wait: of five quick steps on a size of 5, only the fifth
    // levels up.
    if (step % bar->levelSize == 0) {
        bar->LevelUp();
        co_return;
    }
    if (target >= kFirstStar * bar->_startScale) bar->Light(bar->firstStar.Get());
    if (target >= kSecondStar * bar->_startScale) bar->Light(bar->secondStar.Get());
}

void MinigameProgressBar::LevelUp() {
    ++_curLvlValue;
    // With maxLevel 3 the level goes 1, 2, 3 and stops there, leaving the fill, the step count and
    // the texts as they are.
    if (isLimited && _curLvlValue == maxLevel) {
        _isAddingScore = false;
        return;
    }
    _totalSize = 0;
    Empty();
    if (engine::Text* text = curLvlTxt.Get()) text->SetText(std::to_string(_curLvlValue));
    if (engine::Text* text = nextLvlTxt.Get()) text->SetText(std::to_string(_curLvlValue + 1));
    ResetStars();
    _onActiveStar.Invoke(true);
}

void MinigameProgressBar::SetSize(std::int32_t size) {
    if (size < 1) {
        engine::Log::Warning("MinigameProgressBar: a level of {} steps counts as 1", size);
        size = 1;
    }
    levelSize = size;
    // After 4 steps a size of 6 changes nothing visible until the next step, while a size of 4
    // restarts the level.
    if (_totalSize >= size) {
        Empty();
        ResetStars();
        _totalSize = 0;
    }
}

void MinigameProgressBar::Empty() {
    ++_generation;
    if (engine::Transform* fill = filler.Get()) {
        engine::Tweens::Kill(fill);
        engine::Tweens::Scale(fill, _zeroScale, kEmptyDuration);
    }
}

void MinigameProgressBar::Light(engine::Image* star) {
    // A star already lit is skipped, so later steps of the level do not report it again.
    if (!star || (star->GetSprite() == active && active)) return;
    star->SetSprite(active);
    _onActiveStar.Invoke(false);
}

void MinigameProgressBar::ResetStars() {
    if (engine::Image* star = firstStar.Get()) star->SetSprite(inactive);
    if (engine::Image* star = secondStar.Get()) star->SetSprite(inactive);
}

}  // namespace Game::MiniGames
