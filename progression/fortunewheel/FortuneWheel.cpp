/*
 * Fills the wheel's slots from remote config, draws a slot and animates the wheel and its pointer
 * until they come to rest there. Spin chooses among slots that hold free rewards and passes the
 * index to SpinTo, which runs the tween, waits for it and returns that slot's rewards. The result
 * is fixed before the wheel moves; the animation only displays it. On each tween update CursorStep
 * derives the pointer's swing and the tick sound from the elapsed time.
 */
#include "progression/fortunewheel/FortuneWheel.h"

#include <cmath>
#include <numbers>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/tween/EaseFunction.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/engine/audio/IAudioService.h"
#include "progression/fortunewheel/FortuneWheelSlot.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::Progression::FortuneWheel {

using Configs::RemoteConfig::Data::LevelsRewards::FortuneWheelSlotConfig;

std::vector<FortuneWheelSlotConfig> FortuneWheel::ReadSlots(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig) {
    return Configs::RemoteConfig::ReadJsonOr(remoteConfig, RC_SLOTS, std::vector<FortuneWheelSlotConfig>{});
}

bool FortuneWheel::HasFilledSlots(const ::Services::RemoteConfig::IRemoteConfigService& remoteConfig) {
    const auto slots = ReadSlots(remoteConfig);
    // Only the first reward of each slot is looked at: a slot whose list opens with another type
    // counts as not filled, whatever follows it. Slots past SLOTS_COUNT are ignored.
    for (std::size_t i = 0; i < slots.size() && i < SLOTS_COUNT; ++i)
        for (const auto& reward : slots[i].rewardsConfig.rewards) {
            using Configs::RemoteConfig::Data::LevelsRewards::RewardType;
            if (reward.type == RewardType::Coins || reward.type == RewardType::Food || reward.type == RewardType::Soap)
                return true;
            break;
        }
    return false;
}

// Drawing from a list of indices keeps the odds even and needs no retry on an empty slot. For the
// flags {false, true, false, true} the candidates are {1, 3}, and a draw of 1 gives slot 3. The
// upper bound passed to Range must be exclusive for the lookup to stay inside the list.
std::optional<int> FortuneWheel::ChooseSlot(const std::vector<bool>& filled, engine::Random& random) {
    std::vector<int> candidates;
    for (std::size_t i = 0; i < filled.size(); ++i)
        if (filled[i]) candidates.push_back(static_cast<int>(i));
    if (candidates.empty()) return std::nullopt;
    return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

float FortuneWheel::CursorDepth(float t) {
    // The same easing as the wheel's tween, so the pointer swings faster and slower along with the
    // wheel. At an eased value of 0 the depth is 1, at 1/40 it is 0, and at 1/20 it is 1 again:
    // one full swing out of twenty.
    const float e = engine::EaseFunction::Evaluate(engine::Ease::InOutQuad, std::clamp(t, 0.0f, 1.0f));
    return (std::cos(2 * std::numbers::pi_v<float> * CURSOR_TICKS_COUNT * e) + 1) / 2;
}

void FortuneWheel::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfig);
    in.TryResolve(_audioService);
}

void FortuneWheel::Start() {
    SetupSlots();
    if (_audioService) _wheelTickAudioSource = _audioService->GetSource(TICK_SOUND);
}

void FortuneWheel::SetupSlots() {
    // Start, Spin and SpinTo all call this, so a spin requested before Start still finds its slots
    // filled. The flag is set before reading, so config that yields no slots is not read again.
    if (_slotsReady) return;
    _slotsReady = true;
    _fortuneWheelSlots = ReadSlots(*_remoteConfig);
    for (std::size_t i = 0; i < _slots.size() && i < _fortuneWheelSlots.size(); ++i) {
        FortuneWheelSlot* slot = _slots[i].Get();
        if (!slot) continue;
        if (_fortuneWheelSlots[i].isJackpot)
            slot->SetJackpot(_fortuneWheelSlots[i].rewardsConfig);
        else
            slot->SetupSlot(_fortuneWheelSlots[i].rewardsConfig);
    }
}

void FortuneWheel::OnDestroy() {
    // The tween's callbacks capture this, so it must not run on after the component is gone.
    _wheelTween.Kill();
    if (_audioService && _wheelTickAudioSource.Get()) _audioService->ReleaseSource(_wheelTickAudioSource);
}


engine::Task<LevelRewards::LevelRewards> FortuneWheel::Spin() {
    SetupSlots();
    std::vector<bool> filled;
    for (auto& ref : _slots) filled.push_back(ref.Get() && !ref.Get()->Rewards().freeRewards.empty());
    const auto index = ChooseSlot(filled, Rng());
    if (!index) co_return LevelRewards::LevelRewards{};
    co_return co_await SpinTo(*index);
}

engine::Task<LevelRewards::LevelRewards> FortuneWheel::SpinTo(int index) {
    SetupSlots();
    _angle = static_cast<float>(index) * SLOT_ANGLE;
    engine::RectTransform* wheel = _wheelRectTransform.Get();
    if (wheel) {
        // Always forward: from where the wheel stands, within its first turn, to two turns past the slot.
        _wheelAngle = std::fmod(_wheelAngle, 360.0f);
        // fmod keeps the sign of its argument, so a negative angle is brought into the first turn
        // here.
        if (_wheelAngle < 0) _wheelAngle += 360;
        // Slot 3 ends at 3 * 18 + 720 - 9 = 765. The next spin then starts from 765 - 720 = 45,
        // and for slot 0 it runs to 711. As the start is below 360 and slot 0 has the lowest
        // target, the wheel turns forward by more than 351 degrees each time.
        const float to = TargetAngle(index);
        engine::Transform* t = wheel->GetTransform();
        _wheelTween.Kill();
        _wheelTween = engine::Tweens::To([this] { return _wheelAngle; },
                                         [this, t](float angle) {
                                             _wheelAngle = angle;
                                             t->SetLocalEulerAngles({0, 0, angle});
                                         },
                                         to, TOTAL_ROTATION_TIME)
                          .SetEase(engine::Ease::InOutQuad)
                          .SetTarget(wheel)
                          .OnUpdate([this] { CursorStep(_wheelTween.Elapsed()); });
        // The component may be destroyed during the five seconds of waiting, so self is tested
        // before any member is touched again.
        engine::Ref<FortuneWheel> self(this);
        co_await _wheelTween.AwaitCompletion();
        if (!self || !_wheelRectTransform.Get()) co_return LevelRewards::LevelRewards{};
        // Sets the exact final angle, whole turns included, and below it brings the pointer back
        // to rest.
        _wheelAngle = to;
        t->SetLocalEulerAngles({0, 0, to});
        if (engine::RectTransform* cursor = _cursorRectTransform.Get()) cursor->GetTransform()->SetLocalEulerAngles({});
    }
    // Without a wheel to turn, the rewards are returned at once; an index past the last slot gives
    // empty ones.
    const FortuneWheelSlot* slot = index < static_cast<int>(_slots.size()) ? _slots[static_cast<std::size_t>(index)].Get() : nullptr;
    co_return slot ? slot->Rewards() : LevelRewards::LevelRewards{};
}

void FortuneWheel::CursorStep(float elapsed) {
    const float b = CursorDepth(elapsed / TOTAL_ROTATION_TIME);
    // Depth 1 gives 0 degrees and depth 0 gives -30.
    if (engine::RectTransform* cursor = _cursorRectTransform.Get())
        cursor->GetTransform()->SetLocalEulerAngles({0, 0, b * CURSOR_SWING - CURSOR_SWING});
    // Ticks once per swing, at the first update where the depth rises after falling; a fall arms
    // the next tick. For depths 1, 0.4, 0.1, 0.3, 0.8 the tick comes at 0.3 and not again at 0.8.
    // Despite its name, _prevAngle holds the previous depth.
    if (b > _prevAngle && _shouldTick) {
        ++_ticks;
        if (engine::AudioSource* tick = _wheelTickAudioSource.Get()) tick->Play();
        _shouldTick = false;
    } else if (b <= _prevAngle) {
        _shouldTick = true;
    }
    _prevAngle = b;
}

}  // namespace Game::Progression::FortuneWheel
