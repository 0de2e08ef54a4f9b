/*
 * Turns the events of held vertex groups into stretch and slap sounds. A start opens a running
 * total for the group, each move adds to it, and crossing the trigger distance claims a source
 * from the pool. The end gives the source back and drops the total, so the map of totals doubles
 * as the set of held groups, and the slap waits until it is empty. After Dispose the event
 * handlers do nothing.
 */
#include "care/squishing/SquishingSoundPlayer.h"

#include "care/squishing/SquishingSoundInstaller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Care {

void SquishingSoundPlayer::Inject(engine::Injector& in) {
    in.Resolve(_soundConfig);
    std::shared_ptr<engine::AudioSource> slap, stretch;
    // Templates are optional: an unbound one leaves an empty reference, from which Copy makes
    // nothing, and that sound stays silent.
    in.TryResolveId(slap, SquishingSoundInstaller::SlapSourceId);
    in.TryResolveId(stretch, SquishingSoundInstaller::StretchSourceId);
    _slapSourceTemplate = engine::Ref<engine::AudioSource>(slap);
    _stretchSourceTemplate = engine::Ref<engine::AudioSource>(stretch);
}

engine::Ref<engine::AudioSource> SquishingSoundPlayer::Copy(const engine::Ref<engine::AudioSource>& source) {
    auto* original = source.Get();
    if (!original) return {};
    auto* go = engine::GameObject::Create(original->GetGameObject()->GetName() + " (copy)",
                                          original->GetTransform()->GetParent());
    auto settings = original->GetSettings();
    // Stops the copy from sounding as soon as it is added.
    settings.playOnAwake = false;
    auto* copy = go->AddComponent<engine::AudioSource>(settings);
    // Dispose destroys the objects listed here, so a copy missing from the list would outlive the
    // player.
    _createdSources.emplace_back(go);
    return engine::Ref<engine::AudioSource>(copy);
}

void SquishingSoundPlayer::Initialize() {
    _slapSourceInstance = Copy(_slapSourceTemplate);
    if (auto stretch = Copy(_stretchSourceTemplate)) {
        // An inactive object marks a pooled source as free, so the first copy starts out inactive.
        stretch->GetGameObject()->SetActive(false);
        _stretchAudioSourcesPool.push_back(stretch);
    }
}

void SquishingSoundPlayer::Dispose() {
    _disposed = true;
    for (auto& go : _createdSources)
        if (auto* object = go.Get()) engine::GameObject::Destroy(object);
    _createdSources.clear();
    _stretchAudioSourcesPool.clear();
    _groupsStretchAudioSourcesMap.clear();
    _slapSourceInstance = {};
}

engine::AudioSource* SquishingSoundPlayer::StretchSourceOf(int groupId) const {
    const auto it = _groupsStretchAudioSourcesMap.find(groupId);
    return it == _groupsStretchAudioSourcesMap.end() ? nullptr : it->second.Get();
}

// Takes the first inactive source and otherwise grows the pool by one. The caller must activate
// the result, or the next call may hand out the same source again.
engine::AudioSource* SquishingSoundPlayer::FreeStretchSource() {
    for (const auto& pooled : _stretchAudioSourcesPool)
        if (auto* source = pooled.Get(); source && !source->GetGameObject()->ActiveSelf()) return source;
    auto created = Copy(_stretchSourceTemplate);
    if (!created) return nullptr;
    _stretchAudioSourcesPool.push_back(created);
    return created.Get();
}

void SquishingSoundPlayer::OnSquishingStart(const SquishingEvent& e) {
    if (!_disposed) _groupsDeltasMap[e.verticesGroupId] = 0;
}

void SquishingSoundPlayer::OnSquishing(const SquishingEvent& e) {
    if (_disposed) return;
    const SquishingSoundConfig& c = *_soundConfig;
    const float m = e.offsetDelta.Magnitude();
    // Sums the lengths of the moves, not the distance from rest, so pulling back and forth counts
    // too. With the default trigger of 20, three moves of 8 give 8, 16 and 24, and the third
    // starts the stretch.
    const float summed = _groupsDeltasMap[e.verticesGroupId] += m;
    if (auto* stretch = StretchSourceOf(e.verticesGroupId)) {
        const float clamped = engine::Mathf::Clamp(m, c.MagnitudeMin(), c.MagnitudeMax());
        const float pitch = engine::Mathf::Clamp(clamped * c.DragSensitivity(), c.PitchMin(), c.PitchMax());
        const float volume = engine::Mathf::Clamp(clamped * c.DragSensitivity(), c.VolumeMin(), c.VolumeMax());
        const float dt = engine::Time::DeltaTime();
        // The clamped factor keeps a long frame from overshooting the target. At a change speed of
        // 5, a 0.02 s frame moves the pitch a tenth of the way, from 1 to 1.1 for a target of 2; a
        // 0.5 s frame gives 2.5, cut to 1, and lands on the target.
        stretch->SetPitch(engine::Mathf::LerpUnclamped(stretch->GetPitch(), pitch,
                                                       engine::Mathf::Clamp01(dt * c.PitchChangeSpeed())));
        stretch->SetVolume(engine::Mathf::LerpUnclamped(stretch->GetVolume(), volume,
                                                        engine::Mathf::Clamp01(dt * c.VolumeChangeSpeed())));
    }
    // A group that already has a source goes no further, so its sound is not restarted on later
    // moves.
    if (summed < c.TriggerDist() || StretchSourceOf(e.verticesGroupId)) return;
    if (auto* slap = _slapSourceInstance.Get()) slap->Stop();
    auto* stretch = FreeStretchSource();
    if (!stretch) return;
    stretch->GetGameObject()->SetActive(true);
    _groupsStretchAudioSourcesMap[e.verticesGroupId] = engine::Ref<engine::AudioSource>(stretch);
    stretch->Play();
}

void SquishingSoundPlayer::OnSquishingEnd(const SquishingEvent& e) {
    if (_disposed) return;
    if (auto* stretch = StretchSourceOf(e.verticesGroupId)) {
        stretch->Stop();
        stretch->GetGameObject()->SetActive(false);
    }
    // Both entries must go before the emptiness check, or the last group released would still
    // count as held.
    _groupsStretchAudioSourcesMap.erase(e.verticesGroupId);
    _groupsDeltasMap.erase(e.verticesGroupId);
    if (!_groupsDeltasMap.empty()) return;
    if (!_slapSourceInstance) _slapSourceInstance = Copy(_slapSourceTemplate);
    if (auto* slap = _slapSourceInstance.Get()) {
        // A random pitch from 0.5 to 1.5 varies the slap from one release to the next.
        slap->SetPitch(engine::Random::Shared().Range(0.5f, 1.5f));
        slap->Play();
    }
}

}  // namespace Game::Care
