#pragma once
// The steps' names are a stored format (the "TUTORIAL" dictionary's keys) and an analytics one (the
// "tutorial" actions), so they are spelt out here instead of derived from the enumeration.
#include <array>
#include <optional>
#include <string_view>

#include "foundation/app/tutorial/TutorialStep.h"

namespace Services::Tutorial {

class TutorialStepNames {
public:
    static constexpr std::array<std::string_view, 22> Names{
        "MoodContext",
        "SatietyContext",
        "HygieneContext",
        "EnergyContext",
        "Squishing",
        "Feeding",
        "FridgeOpening",
        "GardenOpening",
        "SubstanceChoosing",
        "Melting",
        "Cleaning",
        "Sleeping",
        "TimeSkip",
        "Washing",
        "RewardsOpening",
        "CustomizationScreen",
        "MiniGameScreenOpening",
        "MiniGameScreenClosing",
        "MiniGameScreenShownAfterGameOpening",
        "MiniGameOpening",
        "RecordAndSpeech",
        "GardenTutorial",
    };

    // Empty for a value outside the enumeration.
    static constexpr std::string_view NameOf(TutorialStep step) {
        const auto index = static_cast<int>(step);
        return index >= 0 && index < static_cast<int>(Names.size()) ? Names[static_cast<std::size_t>(index)]
                                                                     : std::string_view{};
    }
    static constexpr std::optional<TutorialStep> FromName(std::string_view name) {
        for (std::size_t i = 0; i < Names.size(); ++i)
            if (Names[i] == name) return static_cast<TutorialStep>(i);
        return std::nullopt;
    }
};

}  // namespace Services::Tutorial
