#pragma once
// The stair game's shared vocabulary: its two signals, the binding ids, the colour and progress records,
// the spawn rows and the kinds of landing and sound.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Game::MiniGames::DuzevIdarav {

// The length of one bounce, fired at set-up and at every speed-up.
struct UpdateLoopTimeSignal {
    float looptime = 1;
};
// Lifts the ball's horizontal clamp; repeats change nothing.
struct UnlockLimitForXAxisMovement {};

struct DuzevIdaravIds {
    static constexpr std::string_view STAIR_TEMPLATE_ID = "STAIR_TEMPLATE";
    static constexpr std::string_view DINAMIC_STAIR_TEMPLATE_ID = "DINAMIC_STAIR_TEMPLATE";
    static constexpr std::string_view SCORE_TEMPLATE_ID = "SCORE_TEMPLATE";
    static constexpr std::string_view STARTPOINT_ID = "STARTPOINT_TRANSFORM";
    static constexpr std::string_view AUDIO_DEAD = "AUDIO_DEAD";
    static constexpr std::string_view AUDIO_STAIR = "AUDIO_STAIR";
    static constexpr std::string_view AUDIO_STAR = "AUDIO_STAR";
    static constexpr std::string_view AUDIO_RESPAWN = "AUDIO_RESPAWN";
    static constexpr std::string_view BACKGROUND_AUDIO = "AUDIO_BACKGROUND";
    static constexpr std::string_view STARCOMBO_AUDIO = "STARCOMBO_AUDIO";
    static constexpr std::string_view STAIR_MATERIAL = "StairMaterial";
    static constexpr std::string_view PEAK_MATERIAL = "PeakMaterial";
    static constexpr std::string_view RESPAWN_ID = "IS_RESPAWN_FLAG";
    static constexpr std::string_view TUTORIAL_STAIRS_COUNT = "TUTORIAL_STAIRS_COUNT";
    static constexpr std::string_view STARS_TO_PRE_INSTANTIATE = "STARS_TO_PRE_INSTANTIATE";
};

// One entry of the environment palette.
struct ColorData {
    engine::Color stairColor{0, 0, 0, 0};
    engine::Color fogColor{0, 0, 0, 0};
    engine::Color colorComboEffect{0, 0, 0, 0};
    engine::Color peakColor{0, 0, 0, 0};

    bool operator==(const ColorData&) const = default;
};

// A run handed from one scene load to the next by a continue.
struct StairProgressData {
    std::int32_t score = 0;
    std::int32_t stairsScore = 0;
    float currentSpeed = 0;
    ColorData colorData;  // all zero: no colour change yet in the scene that built the record
    std::int32_t countRespawn = 0;

    // The colours are not looked at.
    bool IsNull() const {
        return score == 0 && stairsScore == 0 && countRespawn == 0 && currentSpeed == 0.0f;
    }
};

// One row of "stairBarrierCount".
struct StairBarrierCount {
    std::int32_t LvlStair = 0;
    std::int32_t AmountOfBarrier = 0;
    std::int32_t FrequencyStair = 0;
    std::int32_t FrequencyDynamicStair = 0;
};

enum class CollideObjects { Stair = 0, Star = 1, Barrier = 2 };

enum class StairAudio {
    Dead = 0,
    StairTouch = 1,
    StarTouch = 2,
    Respawn = 3,
    BackgoundMusic = 4,
    StarCombo = 5
};

class IDuzevIdaravAudioManager {
public:
    virtual ~IDuzevIdaravAudioManager() = default;
    virtual void PlayStairAudio(StairAudio audio) = 0;
    virtual void StopBackgound() = 0;
};

}  // namespace Game::MiniGames::DuzevIdarav
