/*
 * Turns each landing into points, pace and colours. Inject must come first, then Initialize reads
 * the remote config and applies the carried progress, and from then on CountStairs is the one call
 * per landing: it scores, advances the stair counter and, at certain counts, calls ProgressUP and
 * SetEnvironmentColor. The pace leaves here as a signal, the combo look goes through
 * StairEffectManager, and GetProgressData packs the state that SetupData can start from again.
 */
#include "minigames/stair/DuzevIdaravProgressManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Injector.h"
#include "engine/render/Material.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "ui/effects/FogFilter.h"
#include "ui/effects/SpeedLineFilter.h"
#include "ui/minigames/stair/DuzevIdaravCounterEffect.h"

namespace Game::MiniGames::DuzevIdarav {

namespace {
template <class T>
engine::Ref<T> ResolveRef(engine::Injector& in, std::string_view id = {}) {
    // The shared_ptr is dropped on return, so the Ref does not keep the object alive. A missing
    // binding yields an empty Ref, which is why users test Get() before each call.
    auto found = in.TryResolve<T>(id);
    return engine::Ref<T>(found.get());
}

void TweenColor(const std::shared_ptr<engine::Material>& material, engine::Color to, float seconds) {
    if (!material) return;
    // The tween can outlive the scene's material. Holding it weakly lets the material go; after
    // that the getter returns a default colour and the setter does nothing.
    std::weak_ptr<engine::Material> weak = material;
    engine::Tweens::To(
        [weak] {
            auto m = weak.lock();
            return m ? m->GetColor("_Color") : engine::Color{};
        },
        [weak](engine::Color c) {
            if (auto m = weak.lock()) m->SetColor("_Color", c);
        },
        to, seconds);
}
}  // namespace

void StairEffectManager::Inject(engine::Injector& in) {
    _speedLineFilter = ResolveRef<UI::Effects::SpeedLineFilter>(in);
    _counterEffect = ResolveRef<UI::MiniGames::Stair::DuzevIdaravCounterEffect>(in);
}

void StairEffectManager::ActiveComboEffect() {
    if (auto* filter = _speedLineFilter.Get()) filter->SetEnabled(true);
    if (auto* counter = _counterEffect.Get()) counter->SetComboFont();
}

void StairEffectManager::DeactivateComboEffect() {
    if (auto* filter = _speedLineFilter.Get()) filter->SetEnabled(false);
    if (auto* counter = _counterEffect.Get()) counter->SetDefaultFont();
}

void StairEffectManager::SetColor(engine::Color color) {
    if (auto* filter = _speedLineFilter.Get()) filter->SetColor(color);
}

void DuzevIdaravProgressManager::Inject(engine::Injector& in) {
    in.Resolve(_score);
    in.Resolve(_signalBus);
    _scoreLabel = ResolveRef<engine::Text>(in, DuzevIdaravIds::SCORE_TEMPLATE_ID);
    in.Resolve(_palette);
    in.TryResolveId(_stairMaterial, DuzevIdaravIds::STAIR_MATERIAL);
    in.TryResolveId(_peaksMaterial, DuzevIdaravIds::PEAK_MATERIAL);
    in.Resolve(_remoteConfig);
    in.Resolve(_effects);
    in.TryResolve(_analytics);
    _fogFilter = ResolveRef<UI::Effects::FogFilter>(in);
    in.TryResolve(_progressData);
}

void DuzevIdaravProgressManager::Initialize() {
    // Read before SetupData, which sets the first colours and consults _usePeaks on the way.
    _usePeaks = _remoteConfig->GetValue("usePeaks").BoolValue();
    const double shortest = _remoteConfig->GetValue("maxLoopSpeed").DoubleValue();
    // A loop of no length would divide by zero in the bounce and the conveyor.
    if (!std::isfinite(shortest) || shortest < kShortestLoop) {
        engine::Log::Warning("stair game: \"maxLoopSpeed\" {} is below {} s; {} s it is", shortest,
                             kShortestLoop, kShortestLoop);
        _maxLoopSpeed = kShortestLoop;
    } else {
        _maxLoopSpeed = static_cast<float>(shortest);
    }
    _deltaLoopSpeed = static_cast<float>(_remoteConfig->GetValue("deltaLoopSpeed").DoubleValue());
    const std::int64_t limit = _remoteConfig->GetValue("stairsHorizontalLimitsIterationsCount").LongValue();
    // Clamped before narrowing to int: values below -1 become -1, which means the limits are not
    // lifted, and huge ones stop at 2^30 instead of wrapping.
    _stairsHorizontalLimitsIterationsCount = static_cast<int>(std::clamp<std::int64_t>(limit, -1, 1 << 30));
    SetupData();
}

void DuzevIdaravProgressManager::SetupData() {
    StairProgressData data = _progressData;
    if (data.IsNull()) data = StairProgressData{0, 0, 1.0f, ColorData{}, 1};
    // A NaN would slip past the <= 0 comparison, hence the separate isfinite test.
    if (!std::isfinite(data.currentSpeed) || data.currentSpeed <= 0) {
        engine::Log::Warning("stair game: a carried loop time of {} s is no loop; the run goes on at 1 s",
                             data.currentSpeed);
        data.currentSpeed = 1.0f;
    }
    _score->SetScore(data.score);
    _stairCounter = data.stairsScore;
    _loopTime = data.currentSpeed;
    _respawnCount = data.countRespawn;
    ShowScore(data.score);
    // A default ColorData stands for "no colour carried", so the run opens with the first palette
    // entry.
    if (data.colorData == ColorData{}) {
        if (!_palette->colors.empty())
            SetEnvironmentColor(_palette->colors.front(), false);
        else
            engine::Log::Warning("stair game: the palette is empty; the scene keeps its colours");
    } else {
        SetEnvironmentColor(data.colorData, false);
    }
    // Listeners learn the starting pace from this signal; setting _loopTime alone tells them
    // nothing.
    SetLoopTime(_loopTime);
}

void DuzevIdaravProgressManager::ShowScore(std::int32_t score) {
    if (engine::Text* label = _scoreLabel.Get()) label->SetText(std::to_string(score));
}

void DuzevIdaravProgressManager::CountStairs(CollideObjects scoreObjects, int countBarries, int& scoreDelta,
                                             bool& isCombo) {
    scoreDelta = 0;
    isCombo = false;
    switch (scoreObjects) {
        case CollideObjects::Star:
            // The first three stars in a row add 1, 2 and 3 points. From the fourth the streak
            // stays at 3, the combo is on and each star adds countBarries + 3, so 5 with two
            // barriers.
            if (_starStreak > 2) {
                if (!_isCombo) ActivateCombo();
                isCombo = true;
                _starStreak = 3;
                _score->AddScore(countBarries + 3);
            } else {
                _starStreak += 1;
                _score->AddScore(_starStreak);
            }
            scoreDelta = _starStreak;
            ShowScore(_score->GetScore());
            break;
        case CollideObjects::Stair:
            ShowScore(_score->AddScore(1));
            _starStreak = 0;
            if (_isCombo) DeactivateCombo();
            scoreDelta = 1;
            break;
        // No points, and streak and combo stay as they are, but the landing still counts as a
        // stair below.
        case CollideObjects::Barrier:
            break;
    }
    _stairCounter += 1;
    if (_stairCounter % 5 == 0) ProgressUP();
    // Fires at 5, 10, 15, 20 and 25, then at every tenth stair: 30, 40 and so on. The random pick
    // can return the current colours again.
    if (_stairCounter % 10 == 0 || (_stairCounter < 26 && _stairCounter % 5 == 0)) {
        if (_analytics)
            _analytics->TrackEvent("duzev_idarav", "stairs_completed",
                                   {{"level", std::to_string(_stairCounter)}});
        if (!_palette->colors.empty()) {
            const auto& colors = _palette->colors;
            _colorData = colors[static_cast<std::size_t>(
                engine::Random::Shared().Range(0, static_cast<int>(colors.size())))];
            SetEnvironmentColor(_colorData, true);
        }
    }
    // 0 lifts the limits from the first landing, -1 leaves them in place. With 20 the signal goes
    // out on stair 20 and again on each later one, so its receiver must accept repeats.
    if (_stairsHorizontalLimitsIterationsCount == 0 ||
        (_stairsHorizontalLimitsIterationsCount != -1 &&
         _stairCounter >= _stairsHorizontalLimitsIterationsCount))
        _signalBus->Fire(UnlockLimitForXAxisMovement{});
}

void DuzevIdaravProgressManager::ProgressUP() {
    // A shorter loop is a faster game, so _maxLoopSpeed is the lower bound of a time. With a delta
    // of 0.03, a loop of 1 s becomes 0.97 s after five stairs.
    _loopTime = std::max(_loopTime - _deltaLoopSpeed, _maxLoopSpeed);
    SetLoopTime(_loopTime);
}

StairProgressData DuzevIdaravProgressManager::GetProgressData() const {
    // The values follow the field order of StairProgressData, the same order SetupData uses for
    // its defaults.
    return {_score->GetScore(), _stairCounter, _loopTime, _colorData, _respawnCount};
}

void DuzevIdaravProgressManager::SetLoopTime(float looptime) {
    _signalBus->Fire(UpdateLoopTimeSignal{looptime});
}

void DuzevIdaravProgressManager::SetEnvironmentColor(const ColorData& colorData, bool isLerping) {
    // Without lerping the fog gets 0 seconds and the materials are written directly, so no tween
    // runs at scene start. The combo colour switches at once in both cases.
    const float seconds = isLerping ? kDurationChangeColor : 0.0f;
    if (auto* fog = _fogFilter.Get()) fog->SetColor(colorData.fogColor, seconds);
    if (isLerping) {
        TweenColor(_stairMaterial, colorData.stairColor, seconds);
        if (_usePeaks) TweenColor(_peaksMaterial, colorData.peakColor, seconds);
    } else {
        if (_stairMaterial) _stairMaterial->SetColor("_Color", colorData.stairColor);
        if (_usePeaks && _peaksMaterial) _peaksMaterial->SetColor("_Color", colorData.peakColor);
    }
    _effects->SetColor(colorData.colorComboEffect);
}

void DuzevIdaravProgressManager::ActivateCombo() {
    _effects->ActiveComboEffect();
    _isCombo = true;
}

void DuzevIdaravProgressManager::DeactivateCombo() {
    _effects->DeactivateComboEffect();
    _starStreak = 0;
    _isCombo = false;
}

}  // namespace Game::MiniGames::DuzevIdarav
