/*
 * Polls the experience service each frame and copies its values into a text and a fill image.
 */
#include "ui/header/ExperienceBar.h"

#include <algorithm>
#include <string>

namespace UI::Root::ScreensNavigator::Components::Header {

void ExperienceBar::SetUp(engine::Text* levelText, engine::Image* fill) {
    _levelText = levelText;
    _fill = fill;
}

void ExperienceBar::Update() {
    if (!_experienceService) return;
    const int level = _experienceService->Level();
    // The text is rewritten only when the level differs from the last one written; -1 at the start
    // lets the first level through.
    if (engine::Text* text = _levelText.Get(); text && level != _shownLevel) {
        text->SetText(std::to_string(level));
        _shownLevel = level;
    }
    if (engine::Image* fill = _fill.Get()) {
        const float target = _experienceService->TargetXP();
        // A target of zero or less empties the bar; 150 of 200 fills 0.75, and 250 of 200 stops at
        // 1.
        fill->SetFillAmount(target > 0 ? std::clamp(_experienceService->CurrentXP() / target, 0.0f, 1.0f) : 0.0f);
    }
}

}  // namespace UI::Root::ScreensNavigator::Components::Header
