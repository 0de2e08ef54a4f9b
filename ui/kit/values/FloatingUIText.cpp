/*
 * Sets the text's colour at once, waits for the delay, then fades the alpha to 0. Awake finds the
 * text, so a Show before it displays nothing.
 */
#include "ui/kit/values/FloatingUIText.h"

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/style/Palette.h"

namespace UI::Kit::Values {

void FloatingUIText::Setup(int timeDelayMs, float timeFade, engine::Ease ease) {
    _timeDelay = timeDelayMs;
    _timeFade = timeFade;
    _ease = ease;
}

void FloatingUIText::Awake() {
    engine::Text* text = GetComponent<engine::Text>();
    _text = text;
    if (text) text->SetAlpha(0);
}

void FloatingUIText::Show(const std::string& text) {
    if (engine::Text* t = _text.Get()) t->SetText(text);
    Flash(_ease);
}

void FloatingUIText::Show() {
    // Keeps the string already there and leaves out the ease given to Setup.
    Flash(engine::Ease::Unset);
}

void FloatingUIText::Flash(engine::Ease ease) {
    engine::Text* text = _text.Get();
    if (!text) return;
    // A fade still running would go on lowering the alpha of the new flash.
    engine::Tweens::Kill(text);
    text->SetColor(Style::Palette::OnAccent);
    // Numbers the flash so an older wait can tell it was replaced. With a 500 ms delay and shows
    // at 0 and 300 ms, the first wakes at 500, finds 2 where it holds 1 and quits; the second
    // fades from 800.
    const int show = ++_shows;
    engine::Routines::Start(this, [this, show, ease]() -> engine::Task<> {
        co_await engine::DelayMs(_timeDelay);
        if (show != _shows) co_return;
        if (engine::Text* t = _text.Get()) engine::Tweens::Fade(t, 0, _timeFade).SetEase(ease);
    }).Forget();
}

}  // namespace UI::Kit::Values
