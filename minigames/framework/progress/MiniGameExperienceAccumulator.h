#pragma once
#include <cstdint>
#include <limits>

namespace Game::Services::MiniGames {

// The experience of a visit's runs, restarts included, credited once when the player quits.
class MiniGameExperienceAccumulator {
public:
    std::int32_t TotalExperience() const { return _totalExperience; }
    // Saturates instead of overflowing.
    void AddExperience(std::int32_t experience) {
        const std::int64_t total = static_cast<std::int64_t>(_totalExperience) + experience;
        _totalExperience = static_cast<std::int32_t>(
            total > std::numeric_limits<std::int32_t>::max()   ? std::numeric_limits<std::int32_t>::max()
            : total < std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::min()
                                                               : total);
    }

private:
    std::int32_t _totalExperience = 0;
};

}  // namespace Game::Services::MiniGames
