/*
 * Ties the pet's animation events to one audio source. Start finds the source and registers a
 * chewing handler on the event receiver; an event then goes through ChewingStart to Play, which
 * does nothing without a source.
 */
#include "pet/audio/QuorbelineAnimationsAudio.h"

#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Quorbeline::Audio {

void QuorbelineAnimationsAudio::Start() {
    auto* go = GetGameObject();
    _audioSource = engine::Ref<engine::AudioSource>(go->GetComponent<engine::AudioSource>());
    if (!_audioSource.Get()) engine::Log::Warning("the pet's animation sounds have no audio source; they stay silent");
    auto* receiver = go->GetComponent<engine::AnimationEventReceiver>();
    if (!receiver) receiver = go->AddComponent<engine::AnimationEventReceiver>();
    // The handler holds a bare this, so OnDestroy has to remove it before the component goes.
    receiver->AddHandler(std::string(kChewingStartEvent), std::function<void()>([this] { ChewingStart(); }));
}

void QuorbelineAnimationsAudio::OnDestroy() {
    if (auto* receiver = GetGameObject()->GetComponent<engine::AnimationEventReceiver>())
        receiver->RemoveHandler(kChewingStartEvent);
    _audioSource = {};
}

void QuorbelineAnimationsAudio::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = _audioSource.Get();
    if (!source) return;
    // The source carries one clip at a time: a sound still running is cut off by the next.
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

void QuorbelineAnimationsAudio::Stop() {
    if (auto* source = _audioSource.Get()) source->Stop();
}

}  // namespace Game::Quorbeline::Audio
