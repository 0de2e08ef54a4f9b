/*
 * Reads the music and dance game's tuning values from a flat JSON object, the delays and speeds as
 * floats and the remaining three values as ints.
 */
#include "sdk/config/data/MusicAndDanceParameters.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::MiniGames {

void from_json(const nlohmann::json& json, MusicAndDanceParameters& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "spawnNotesDelay", out.spawnNotesDelay);
    JsonFields::Member(json, "spawnNoteDelayDecreaseAmountPerSecond",
                       out.spawnNoteDelayDecreaseAmountPerSecond);
    JsonFields::Member(json, "notesSpeed", out.notesSpeed);
    // The key must keep exactly this spelling: records are matched by it, so changing it here
    // alone would leave the value of existing records unread.
    JsonFields::Member(json, "notesSpeedIncreadeAmountPerSecond", out.notesSpeedIncreadeAmountPerSecond);
    JsonFields::Member(json, "changeTargetNotesEvery", out.changeTargetNotesEvery);
    JsonFields::Member(json, "receiveCoinsEvery", out.receiveCoinsEvery);
    JsonFields::Member(json, "receiveCoinsAmount", out.receiveCoinsAmount);
}

}  // namespace Configs::RemoteConfig::Data::MiniGames
