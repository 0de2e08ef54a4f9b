/*
 * Plays a phrase and moves the mouth with it. Enter starts a task that plays the source, waits for
 * the clip's length and returns to idle, while Update measures the current output each frame and
 * sets the mouth weight from it. Exit ends both: it cancels the wait, shuts the mouth and stops
 * the sound. The loudness and opening formulas are static and use no state, so they can be tested
 * alone.
 */
#include "pet/statemachine/states/SpeakingState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "pet/statemachine/StateMachine.h"
#include "pet/statemachine/inputs/BodyInteractionInput.h"
#include "pet/statemachine/inputs/EatInput.h"
#include "pet/statemachine/inputs/ResetInput.h"
#include "pet/statemachine/states/BodyInteractionState.h"
#include "pet/statemachine/states/EatingState.h"
#include "pet/statemachine/states/IdleState.h"
#include "pet/view/QuorbelineView.h"
#include "pet/view/animatorconstants/AnimatorTriggers.h"

namespace Game::Quorbeline::StateMachine::States {

using View::Blends::BlendType;

SpeakingState::SpeakingState(const std::shared_ptr<StateMachine>& stateMachine,
                             engine::Ref<engine::AudioSource> audioSource, float energyPhrase, float openMothCoeff)
    : AbstractState(stateMachine),
      _enerhyPhrase(energyPhrase),
      _audioSource(std::move(audioSource)),
      _openMothCoeff(openMothCoeff) {}

void SpeakingState::Enter() { PlayAndWait().Forget(); }

engine::Task<> SpeakingState::PlayAndWait() {
    const auto self = shared_from_this();
    // Exit cancels the source of this token, which ties the wait for the clip's end to the stay in
    // this state.
    const engine::CancellationToken token = _cancellationTokenSource.Token();
    co_await engine::NextFrame();
    // Left before its first frame: nothing plays and nothing resets the pose.
    if (!IsCurrent() || token.IsCancellationRequested()) co_return;
    if (auto* view = GetView(); view && view->Animator())
        view->Animator()->SetTrigger(View::AnimatorConstants::AnimatorTriggers::Reset);
    auto* source = _audioSource.Get();
    if (!source) co_return;
    source->Play();
    // A source without a clip gives a wait of 0 seconds, so the pet goes on to idle instead of
    // failing on a null clip.
    const float length = source->GetClip() ? source->GetClip()->Length() : 0.0f;
    co_await engine::Delay(length, engine::DelayType::Scaled, engine::Phase::Update, token);
    ReturnToIdle();
}

void SpeakingState::Update() {
    auto* source = _audioSource.Get();
    // The mouth moves only during playback, so the frame before Play leaves the weight alone.
    if (source && source->GetGameObject() && source->IsPlaying()) AnimateQuorbeline();
}

// An empty frame counts as silence, which also avoids dividing by 0. Example: samples that are all
// 0.1 have a root mean square of 0.1 and give -20 dB.
float SpeakingState::LoudnessDb(const float* samples, int count) {
    if (count <= 0) return -std::numeric_limits<float>::infinity();
    double sum = 0;
    for (int i = 0; i < count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    const double rms = std::sqrt(sum / count);
    if (rms <= 0) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(20.0 * std::log10(rms));
}

float SpeakingState::MouthOpening(float loudnessDb, float energyPhrase, float openMothCoeff) {
    // A reference of 0 would divide by zero below; the mouth stays shut instead of taking NaN.
    if (energyPhrase == 0 || !std::isfinite(energyPhrase) || !std::isfinite(openMothCoeff)) return 0;
    // The threshold only decides between shut and open; the scale below does not start from it.
    // With a reference of -40 and a factor of 0.8 it is -32: at -33 dB the mouth stays shut
    // although the scale would give 0.35, and at -30 dB it opens to 0.5. With 1.2 it is -48, and
    // loudness between -48 and -40 passes but is clamped to 0.
    const float threshold = energyPhrase * openMothCoeff;
    // Written as a negation so that a NaN loudness ends here too, along with the minus infinity of
    // silence.
    if (!(loudnessDb >= threshold)) return 0;
    // energyPhrase maps to 0, half of it to 1.
    const float t = (loudnessDb - energyPhrase) / (energyPhrase * 0.5f - energyPhrase);
    // Reached when the loudness is infinite or a tiny reference makes the quotient overflow; the
    // comparison then picks fully open or shut.
    if (!std::isfinite(t)) return loudnessDb > energyPhrase ? 1.0f : 0.0f;
    return std::clamp(t, 0.0f, 1.0f);
}

void SpeakingState::AnimateQuorbeline() {
    auto* view = GetView();
    auto* source = _audioSource.Get();
    if (!view || !view->BlendsController() || !source) return;
    source->GetOutputData(waveData.data(), FRAMELEN, 0);
    const float loudness = LoudnessDb(waveData.data(), FRAMELEN);
    view->BlendsController()->SetBlendWeight(BlendType::OpenMouth,
                                             MouthOpening(loudness, _enerhyPhrase, _openMothCoeff));
}

void SpeakingState::Exit() {
    // Cancelled before the sound is stopped. The weight is then set to 0 by hand, because it would
    // otherwise keep the value of the last measured frame.
    _cancellationTokenSource.Cancel();
    if (auto* view = GetView(); view && view->BlendsController())
        view->BlendsController()->SetBlendWeight(BlendType::OpenMouth, 0);
    if (auto* source = _audioSource.Get(); source && source->GetGameObject()) source->Stop();
}

std::shared_ptr<AbstractState> SpeakingState::HandleInput(const Inputs::AbstractStateMachineInput* input) {
    auto machine = Machine();
    if (!machine) return nullptr;
    if (dynamic_cast<const Inputs::ResetInput*>(input)) return std::make_shared<IdleState>(machine);
    if (dynamic_cast<const Inputs::BodyInteractionInput*>(input))
        return std::make_shared<BodyInteractionState>(machine);
    if (const auto* eat = dynamic_cast<const Inputs::EatInput*>(input))
        return std::make_shared<EatingState>(machine, eat->duration);
    return AbstractState::HandleInput(input);
}

}  // namespace Game::Quorbeline::StateMachine::States
