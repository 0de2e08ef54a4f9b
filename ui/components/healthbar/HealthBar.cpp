/*
 * Counts the lives of a mini-game and keeps a row of icons in step with the count. Start binds the
 * count to ApplyIcons, so the code that changes it does not touch the icons itself. Show and Hide
 * fade the row through the canvas group and leave the count alone.
 */
#include "ui/components/healthbar/HealthBar.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace UI::Components::HealthBar {

void HealthBar::Setup(std::shared_ptr<engine::Sprite> filledHealthSprite,
                      std::shared_ptr<engine::Sprite> emptyHealthSprite, std::vector<engine::Image*> healthIconsList,
                      engine::CanvasGroup* canvasGroup) {
    _filledHealthSprite = std::move(filledHealthSprite);
    _emptyHealthSprite = std::move(emptyHealthSprite);
    _healthIconsList.clear();
    for (engine::Image* icon : healthIconsList) _healthIconsList.emplace_back(icon);
    _canvasGroup = canvasGroup;
}

bool HealthBar::TryDecrementHealth() {
    // Taking the last life already returns false: from 3, the calls give true, true, false, and
    // further ones stay at 0.
    if (health > 1) {
        --health;
        return true;
    }
    health = 0;
    return false;
}

void HealthBar::Start() {
    BindData<int>([this] { return health; }, [this](const int& lives) { ApplyIcons(lives); },
                  [](const int& previous, const int& current) { return previous != current; });
}

void HealthBar::ApplyIcons(int lives) {
    // With 2 lives, icons 0 and 1 are filled and icon 2 is empty.
    for (std::size_t i = 0; i < _healthIconsList.size(); ++i)
        if (engine::Image* icon = _healthIconsList[i].Get())
            icon->SetSprite(static_cast<int>(i) < lives ? _filledHealthSprite : _emptyHealthSprite);
}

engine::Task<> HealthBar::Show() { return FadeFrom(0, 1); }

engine::Task<> HealthBar::Hide() { return FadeFrom(1, 0); }

engine::Task<> HealthBar::FadeFrom(float from, float to) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) co_return;
    // Set first, so the fade starts from its full distance whatever alpha an earlier one left.
    group->SetAlpha(from);
    co_await engine::Tweens::Fade(group, to, 0.2f).AwaitCompletion();
}

}  // namespace UI::Components::HealthBar
