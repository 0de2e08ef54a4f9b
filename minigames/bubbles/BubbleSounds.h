/*
 * Declares the pooled audio manager behind a small interface, and two listeners that react to
 * level events. The sound listener knows only the interface, so another player can be bound in its
 * place. Both listeners hold the level by shared pointer and follow the same order: Inject,
 * Initialize, then Dispose.
 */
#pragma once
// The bubble game's sounds (a swish for a swap, a patter for every falling step, a pop for a burst), played
// from pools of copies so that one sound can overlap itself, and its reports of swaps and bursts.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class AudioSource;
class Injector;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}

namespace Game::MiniGames::ZuzazuZoziz {

class Level;
struct LevelSlotsMatchEvent;
struct LevelSlotSwapEvent;
struct LevelSlotFillEvent;

// The values serve as the keys of the pool map.
enum class ZuzazuZozizAudioType : int { Swap = 0, Fall = 1, Match = 2 };

class IZuzazuZozizAudioManager {
public:
    // Lets an implementation be destroyed correctly through a pointer to the interface.
    virtual ~IZuzazuZozizAudioManager() = default;
    virtual void PlayAudio(ZuzazuZozizAudioType audioType) = 0;
};

class ZuzazuZozizAudioManager final : public IZuzazuZozizAudioManager {
public:
    static constexpr const char* AUDIO_FALL = "AUDIO_FALL";
    static constexpr const char* AUDIO_MOVE = "AUDIO_MOVE";
    static constexpr const char* AUDIO_MATCH = "AUDIO_MATCH";
    // The number of copies made up front for each type, not an upper limit: a fourth overlapping
    // play adds a fourth copy.
    static constexpr int kCopies = 3;

    ZuzazuZozizAudioManager(engine::AudioSource* fallSound, engine::AudioSource* moveSound, engine::AudioSource* matchSound);
    void PlayAudio(ZuzazuZozizAudioType audioType) override;
    // Not const, because looking up a type without a pool inserts an empty one. The returned
    // reference stays valid while the pools grow, since std::map does not move its elements.
    const std::vector<engine::Ref<engine::AudioSource>>& Copies(ZuzazuZozizAudioType type) { return _sourcesCache[type]; }

private:
    void FillCache(int amount);
    engine::AudioSource* CreateAndCache(ZuzazuZozizAudioType type);

    // The templates are only read for their settings and are not played themselves; each may be
    // null.
    engine::Ref<engine::AudioSource> _fallSound;
    engine::Ref<engine::AudioSource> _moveSound;
    engine::Ref<engine::AudioSource> _matchSound;
    std::map<ZuzazuZozizAudioType, std::vector<engine::Ref<engine::AudioSource>>> _sourcesCache;
};

// Its listeners are built from this object's address, so Dispose has to run before the object goes
// away.
class GameSoundsManager final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;
    void HandleMatch(const LevelSlotsMatchEvent& e);
    void HandleSwap(const LevelSlotSwapEvent& e);
    void HandleFill(const LevelSlotFillEvent& e);

private:
    std::shared_ptr<Level> _level;
    std::shared_ptr<IZuzazuZozizAudioManager> _audioManager;
};

class ZuzazuZozizAnalyticsManager final : public engine::IInitializable, public engine::IDisposable {
public:
    // The category sent with both the match and the swap report.
    static constexpr const char* CATEGORY = "zuzazu_zoziz";
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;
    void HandleMatch(const LevelSlotsMatchEvent& e);
    void HandleSwap(const LevelSlotSwapEvent& e);

private:
    std::shared_ptr<Level> _level;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
};

}  // namespace Game::MiniGames::ZuzazuZoziz
