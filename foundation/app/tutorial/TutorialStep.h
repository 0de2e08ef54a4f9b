/*
 * Lists the tutorial steps, whose values are also their positions in TutorialStepNames::Names, so
 * a new step needs its name at the same index.
 */
#pragma once

namespace Services::Tutorial {

// Stored and reported by name.
enum class TutorialStep : int {
    MoodContext = 0,
    SatietyContext = 1,
    HygieneContext = 2,
    EnergyContext = 3,
    Squishing = 4,
    Feeding = 5,
    FridgeOpening = 6,
    GardenOpening = 7,
    SubstanceChoosing = 8,
    Melting = 9,
    Cleaning = 10,
    Sleeping = 11,
    TimeSkip = 12,
    Washing = 13,
    RewardsOpening = 14,
    CustomizationScreen = 15,
    MiniGameScreenOpening = 16,
    MiniGameScreenClosing = 17,
    MiniGameScreenShownAfterGameOpening = 18,
    MiniGameOpening = 19,
    RecordAndSpeech = 20,
    // The names test loops up to this step, so it has to stay last.
    GardenTutorial = 21,
};

}  // namespace Services::Tutorial
