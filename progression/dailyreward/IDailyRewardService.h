#pragma once
#include <memory>
#include <vector>

#include "foundation/utils/timer/Timer.h"
#include "sdk/config/data/DailyRewardConfig.h"

namespace Game::Services::DailyReward {

using DailyRewardSetConfig = Configs::RemoteConfig::Data::LevelsRewards::DailyRewardConfig;

class IDailyRewardService {
public:
    virtual ~IDailyRewardService() = default;

    // Synchronous start, by the game bootstrap: reads the sets and moves the cycle on.
    virtual void Bootstrap() = 0;
    // The rest reads as a service without sets, for stand-ins that only start.
    // The seven-day sets; empty before Bootstrap and for an unreadable configuration.
    virtual const std::vector<DailyRewardSetConfig>& DailyRewardConfig() const {
        static const std::vector<DailyRewardSetConfig> kNone;
        return kNone;
    }
    // The set in use, 0 when the stored one is out of range.
    virtual int GetConfigIndex() const { return 0; }
    // The day within the set, 0 to 6; 0 when the stored one is out of range.
    virtual int GetLastDayIndex() const { return 0; }
    // Also true for a day the set has no config for, so the cycle moves on past it.
    virtual bool CurrentRewardTaken() const { return true; }
    virtual void SetCurrentRewardTaken() {}
    // Counts down to the end of the day period; none before Bootstrap.
    virtual std::shared_ptr<Utils::Timers::Timer> DailyTimer() const { return nullptr; }
    // The set at GetConfigIndex, none without sets.
    const DailyRewardSetConfig* CurrentSet() const {
        const auto& sets = DailyRewardConfig();
        const int index = GetConfigIndex();
        return index < static_cast<int>(sets.size()) ? &sets[static_cast<std::size_t>(index)] : nullptr;
    }
};

}  // namespace Game::Services::DailyReward
