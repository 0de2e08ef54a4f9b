/*
 * Each frame turns the timer's remaining milliseconds into text and hands it to the label found in
 * Awake. Update does nothing until both a timer and a label are there, so whatever the label
 * showed before stays.
 */
#include "ui/kit/values/TimerDisplayer.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/ILocalization.h"
#include "engine/ui/Text.h"
#include "foundation/utils/timer/Timer.h"

namespace UI::Kit::Values {

void TimerDisplayer::Awake() {
    _text = GetComponent<engine::Text>();
}

void TimerDisplayer::Update() {
    engine::Text* text = _text.Get();
    if (!_timer || !text) return;
    std::string now = GetTimeString();
    if (now != text->GetText()) text->SetText(std::move(now));
}

std::string TimerDisplayer::GetTimeString() const {
    return TimeString(_timer ? _timer->TimeLeftMs() : 0, timerFormat);
}

std::string TimerDisplayer::TimeString(std::int64_t timeLeftMs, std::string_view format) {
    const std::int64_t ms = timeLeftMs < 0 ? 0 : timeLeftMs;
    // Rounding up keeps the last second visible until it has fully run out: 60'001 ms gives 61 s,
    // shown as 1:01, and 1 ms still shows 0:01.
    const std::int64_t s = (ms + 999) / 1000;
    std::vector<std::string> parts;
    if (format == TimerDisplayerFormat::Default || format == TimerDisplayerFormat::AdditionalZeroForMinutes) {
        // Minutes are not wrapped at 60 here, so 5400 s gives 90 and 0.
        parts = {std::to_string(s / 60), std::to_string(s % 60)};
    } else if (format == TimerDisplayerFormat::WithHours) {
        const std::int64_t r = s % 3600;
        parts = {std::to_string(s / 3600), std::to_string(r / 60), std::to_string(r % 60)};
    } else {
        engine::Log::Error("TimerDisplayerFormat not implemented!");
        return {};
    }
    return engine::ILocalization::ReplaceTokens(format, parts);
}

}  // namespace UI::Kit::Values
