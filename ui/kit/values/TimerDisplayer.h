#pragma once
// A countdown label fed by a timer; it writes its text only when the shown string changes. Seconds are
// rounded up before they are split, and time past the end shows as zero.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/kit/values/TimerDisplayerFormat.h"

namespace engine {
class Text;
}

namespace Utils::Timers {
class Timer;
}

namespace UI::Kit::Values {

class TimerDisplayer final : public engine::Component {
public:
    const std::shared_ptr<Utils::Timers::Timer>& Timer() const { return _timer; }
    void SetTimer(std::shared_ptr<Utils::Timers::Timer> timer) { _timer = std::move(timer); }
    void SetTimerFormat(std::string format) { timerFormat = std::move(format); }
    std::string GetTimeString() const;
    // The string for a time left in milliseconds; an unknown format logs and gives "".
    static std::string TimeString(std::int64_t timeLeftMs, std::string_view format);

    std::string timerFormat = TimerDisplayerFormat::Default;

    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<Utils::Timers::Timer> _timer;
    engine::Ref<engine::Text> _text;
};

}  // namespace UI::Kit::Values
