/*
 * Keeps the level, the experience inside it and the target of that level in step. Inject must come
 * first, then Bootstrap, which reads the level table before the stored values because the target
 * is looked up from it. After that, gains and the tutorial signal change the state, fire signals
 * and write the result to the store.
 */
#include "pet/experience/ExperienceService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/signals/Signals.h"
#include "pet/experience/LevelUpSignal.h"
#include "pet/experience/XPGainedSignal.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::Services::Experience {
namespace {

using ::Services::Tutorial::GameFlowTutorialCompleted;

// Indexed by level: entry 1 is what level 1 needs, and levels from 5 up use the last entry, 800.
const std::vector<float> kDefaultLevelsExperience{0, 100, 200, 300, 500, 800};

}  // namespace

ExperienceService::~ExperienceService() {
    // Before Bootstrap there is no subscription, and before Inject there is no bus to call.
    if (_isSubscribed)
        _signalBus->TryUnsubscribe<GameFlowTutorialCompleted>(
            this, &ExperienceService::HandleGameFlowTutorialCompleted);
}

void ExperienceService::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.Resolve(_remoteConfig);
    in.Resolve(_store);
}

void ExperienceService::Bootstrap() {
    ReadLevelsTable();
    const int storedLevel = _store->GetInt(LEVEL_KEY, 0);
    // Keeps the level usable as a table index and within the cap.
    _level = std::clamp(storedLevel, 0, MAX_LEVEL);
    if (_level != storedLevel)
        engine::Log::Warning("Stored level {} is outside 0..{}; it reads as {}", storedLevel, MAX_LEVEL,
                             _level);
    const float storedXP = _store->GetFloat(CURRENTXP_KEY, 0);
    // More than the target stays: a lowered remote table levels the player up at the next gain.
    _currentXP = std::isfinite(storedXP) && storedXP > 0 ? storedXP : 0;
    // NaN compares unequal to everything, so a stored NaN is logged here too.
    if (_currentXP != storedXP)
        engine::Log::Warning("Stored experience {} is not a gain; it reads as 0", storedXP);
    _targetXP = GetLevelTarget(_level);
    // Lets Bootstrap run again without subscribing twice.
    if (!_isSubscribed) {
        _signalBus->Subscribe<GameFlowTutorialCompleted>(this,
                                                         &ExperienceService::HandleGameFlowTutorialCompleted);
        _isSubscribed = true;
    }
}

void ExperienceService::AddExperience(float xp) {
    if (_level == 0 || _level >= MAX_LEVEL) return;
    // Checked before anything changes, so a refused gain leaves level, experience and store
    // untouched.
    if (!std::isfinite(xp) || xp < 0)
        throw std::out_of_range("AddExperience: " + std::to_string(xp) + " is not a gain of experience");
    bool levelledUp = false;
    // The comparison is strict, so a bar that is exactly full waits: 150 + 50 against 200 does not
    // enter the loop.
    while (xp > 0 && _targetXP < _currentXP + xp) {
        const float missing = _targetXP - _currentXP;
        if (missing > 0) {
            const float step = std::min(xp, missing);
            xp -= step;
            _signalBus->Fire(XPGainedSignal{step});
        } else {
            // Experience kept above the target of a lowered table moves on into the next level.
            xp -= missing;
            _signalBus->Fire(XPGainedSignal{0});
        }
        // Set exactly: a float sum can land one step short of the target and never meet it.
        _currentXP = 0;
        ++_level;
        _targetXP = GetLevelTarget(_level);
        levelledUp = true;
        if (_level >= MAX_LEVEL) {
            // What is left of the gain is dropped at the cap, so the experience there stays 0.
            xp = 0;
            break;
        }
    }
    if (xp > 0) {
        _currentXP += xp;
        _signalBus->Fire(XPGainedSignal{xp});
    }
    if (levelledUp) {
        _signalBus->Fire(LevelUpSignal{_level});
        _store->SetInt(LEVEL_KEY, _level);
    }
    _store->SetFloat(CURRENTXP_KEY, _currentXP);
}

// The fallback covers a call before Bootstrap, when the table is still empty and back() would have
// no entry. The level must not be negative.
float ExperienceService::GetLevelTarget(int level) const {
    const std::vector<float>& table =
        _levelsExperience.empty() ? kDefaultLevelsExperience : _levelsExperience;
    const float entry =
        level < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(level)] : table.back();
    return std::clamp(entry, 0.0f, static_cast<float>(MAX_XP_PER_LEVEL));
}

void ExperienceService::HandleGameFlowTutorialCompleted(const GameFlowTutorialCompleted&) {
    // A repeated tutorial signal changes nothing once the player has left level 0.
    if (_level != 0) return;
    ++_level;
    _targetXP = GetLevelTarget(_level);
    _signalBus->Fire(LevelUpSignal{_level});
    _store->SetInt(LEVEL_KEY, _level);
}

void ExperienceService::ReadLevelsTable() {
    std::string error;
    // An array that parses but has no entries leaves the error text empty, which is how the log
    // message tells the two cases apart.
    auto table = Configs::RemoteConfig::TryParseJson<std::vector<float>>(
        _remoteConfig->GetValue("levelsExperience").StringValue(), &error);
    if (table && !table->empty()) {
        _levelsExperience = std::move(*table);
        return;
    }
    _levelsExperience = kDefaultLevelsExperience;
    engine::Log::Error("Remote \"levelsExperience\" is {}; the built-in level table is used",
                       error.empty() ? std::string("empty") : "unreadable: " + error);
}

}  // namespace Game::Services::Experience
