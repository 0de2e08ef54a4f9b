/*
 * Holds the note timing, note speed and coin settings of the music and dance game. Each field
 * starts at 0, and equality compares the floats exactly, with no tolerance.
 */
#pragma once
#include <nlohmann/json.hpp>

namespace Configs::RemoteConfig::Data::MiniGames {

struct MusicAndDanceParameters {
    float spawnNotesDelay = 0;
    float spawnNoteDelayDecreaseAmountPerSecond = 0;
    float notesSpeed = 0;
    float notesSpeedIncreadeAmountPerSecond = 0;
    int changeTargetNotesEvery = 0;
    int receiveCoinsEvery = 0;
    int receiveCoinsAmount = 0;

    bool operator==(const MusicAndDanceParameters&) const = default;
};

void from_json(const nlohmann::json& json, MusicAndDanceParameters& out);

}  // namespace Configs::RemoteConfig::Data::MiniGames
