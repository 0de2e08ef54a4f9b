#include "minigames/framework/widgets/MinigameProgressBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::MiniGames::Widgets {

void MinigameProgressBar::Setup(Parts parts, std::int32_t levelSize, bool isLimited, std::int32_t maxLevel) {
    _parts = std::move(parts);
    _levelSize = levelSize > 0 ? levelSize : 1;
    _isLimited = isLimited;
    _maxLevel = maxLevel;
    if (engine::Transform* filler = _parts.filler) {
        _startScale = filler->GetLocalScale().x;
        filler->SetLocalScale({0, 1, 1});
    }
    if (_parts.curLvlTxt) _parts.curLvlTxt->SetText(std::to_string(_curLvlValue));
    if (_parts.nextLvlTxt) _parts.nextLvlTxt->SetText(std::to_string(_curLvlValue + 1));
    ResetStars();
}

float MinigameProgressBar::Fill() const {
    const engine::Transform* filler = _parts.filler;
    return filler && _startScale > 0 ? filler->GetLocalScale().x / _startScale : 0.0f;
}

void MinigameProgressBar::TryAddScore() {
    if (!_isAddingScore) return;
    engine::Transform* filler = _parts.filler;
    if (!filler) return;
    // From the last target rather than the animated scale: steps in quick succession all count.
    _target = _startScale / static_cast<float>(_levelSize) + _target;
    _totalSize += 1;
    const float target = _target;
    const bool levelDone = _totalSize % _levelSize == 0;
    engine::Ref<MinigameProgressBar> self(this);
    engine::Tweens::ScaleX(filler, target, 0.2f).SetTarget(this).OnComplete([self, target, levelDone] {
        MinigameProgressBar* bar = self.Get();
        if (!bar) return;
        if (levelDone) {
            bar->LevelUp();
            return;
        }
        if (target >= 0.3f * bar->_startScale) bar->LightStar(bar->_parts.firstStar);
        if (target >= 0.6f * bar->_startScale) bar->LightStar(bar->_parts.secondStar);
    });
}

void MinigameProgressBar::LightStar(engine::Image* star) {
    if (!star || star->GetSprite() == _parts.active) return;
    star->SetSprite(_parts.active);
    _onActiveStar.Invoke(false);
}

void MinigameProgressBar::ResetStars() {
    for (engine::Image* star : {_parts.firstStar, _parts.secondStar})
        if (star) star->SetSprite(_parts.inactive);
}

void MinigameProgressBar::LevelUp() {
    _curLvlValue += 1;
    if (_isLimited && _curLvlValue == _maxLevel) {
        _isAddingScore = false;
        return;
    }
    _totalSize = 0;
    _target = 0;
    if (_parts.filler) engine::Tweens::ScaleX(_parts.filler, 0.0f, 0.15f).SetTarget(this);
    if (_parts.curLvlTxt) _parts.curLvlTxt->SetText(std::to_string(_curLvlValue));
    if (_parts.nextLvlTxt) _parts.nextLvlTxt->SetText(std::to_string(_curLvlValue + 1));
    ResetStars();
    _onActiveStar.Invoke(true);
}

void MinigameProgressBar::SetSize(std::int32_t size) {
    _levelSize = size > 0 ? size : 1;
    if (_totalSize < _levelSize) return;
    if (_parts.filler) engine::Tweens::ScaleX(_parts.filler, 0.0f, 0.15f).SetTarget(this);
    ResetStars();
    _totalSize = 0;
    _target = 0;
}

}  // namespace Game::MiniGames::Widgets
