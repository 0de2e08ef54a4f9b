#pragma once
// A reward of one kind, filled from its stored form. Values are parsed here so that every kind treats a bad
// text alike: the failure is logged and the field keeps its initial value; the reward is still used.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "contracts/sdk/config/data/LevelRewardConfig.h"

namespace Game::Progression::LevelRewards {

using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig;
using Configs::RemoteConfig::Data::LevelsRewards::RewardType;

class LevelReward {
public:
    virtual ~LevelReward() = default;
    virtual RewardType type() const = 0;
    virtual void Fill(const LevelRewardConfig& data) = 0;

protected:
    // Decimal, 32 bits, nothing around it; no text gives 0.
    static void FillNumber(const LevelRewardConfig& data, std::int32_t& field) {
        if (!data.value()) {
            field = 0;
            return;
        }
        if (const auto parsed = ParseNumber(*data.value()))
            field = *parsed;
        else
            engine::Log::Error("Reward value \"{}\" is not a whole number", *data.value());
    }

    // A member's name, case-sensitive, or the number of a member. A number naming no member is refused
    // too: that kind would reach the stocks and the save without a configuration.
    template <class E, class Name>
    static void FillEnum(const LevelRewardConfig& data, E& field, Name nameOf, std::string_view what) {
        if (!data.value()) {
            engine::Log::Error("Reward of {} has no value", what);
            return;
        }
        const std::string& text = *data.value();
        const auto number = ParseNumber(text);
        for (int i = 0; i <= kLargestMember; ++i) {
            const auto member = static_cast<E>(i);
            const std::string_view name = nameOf(member);
            if (name.empty()) break;
            if (name == text || number == i) {
                field = member;
                return;
            }
        }
        engine::Log::Error("Reward value \"{}\" names no {}", text, what);
    }

    static std::optional<std::int32_t> ParseNumber(std::string_view text) {
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        return value;
    }

private:
    // The enumerations read here are numbered from 0 without gaps.
    static constexpr int kLargestMember = 63;
};

}  // namespace Game::Progression::LevelRewards
