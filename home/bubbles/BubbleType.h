#pragma once
#include <string_view>

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles {

// Stored as int: the numbers are part of the analytics and remote vocabulary.
enum class BubbleType : int { Satiety = 0, Energy = 1, Cleaning = 2, MiniGame = 3, Mood = 4, Customization = 5 };

constexpr int kBubbleTypeCount = 6;

// The name reported to analytics ("Satiety"); "" for a number outside the enumeration.
constexpr std::string_view BubbleTypeName(BubbleType type) {
    switch (type) {
        case BubbleType::Satiety: return "Satiety";
        case BubbleType::Energy: return "Energy";
        case BubbleType::Cleaning: return "Cleaning";
        case BubbleType::MiniGame: return "MiniGame";
        case BubbleType::Mood: return "Mood";
        case BubbleType::Customization: return "Customization";
    }
    return "";
}

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles
