#pragma once

namespace Services::StartScreens {

// Fired when the daily reward screen closes, or today's reward was already taken.
struct DailyRewardClosedSignal {};

}  // namespace Services::StartScreens
