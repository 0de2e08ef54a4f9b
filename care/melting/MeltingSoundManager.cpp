/*
 * Connects the burner's start and stop events to an audio source. Inject has to run before
 * Initialize, which subscribes to the burner found there; LateDispose takes the same two listeners
 * off again.
 */
#include "care/melting/MeltingSoundManager.h"

#include "care/melting/ToolController.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Injector.h"

namespace Game::Melting {

// The audio source is optional and the scene stays silent without it, while the burner is resolved
// as a required dependency.
void MeltingSoundManager::Inject(engine::Injector& in) {
    std::shared_ptr<engine::AudioSource> source;
    in.TryResolve(source);
    _audioSource = engine::Ref<engine::AudioSource>(source);
    std::shared_ptr<ToolController> tool;
    in.Resolve(tool);
    _toolController = engine::Ref<ToolController>(tool);
}

void MeltingSoundManager::Initialize() {
    if (ToolController* tool = _toolController.Get()) {
        tool->OnMeltingStart().AddListener(Utils::Events::Listener<>(this, &MeltingSoundManager::Play));
        tool->OnMeltingStop().AddListener(Utils::Events::Listener<>(this, &MeltingSoundManager::Stop));
    }
}

void MeltingSoundManager::LateDispose() {
    if (ToolController* tool = _toolController.Get()) {
        // A listener is matched by object and method, so a freshly built equal one removes the
        // original.
        tool->OnMeltingStart().RemoveListener(Utils::Events::Listener<>(this, &MeltingSoundManager::Play));
        tool->OnMeltingStop().RemoveListener(Utils::Events::Listener<>(this, &MeltingSoundManager::Stop));
    }
}

void MeltingSoundManager::Play() {
    // A source that is already playing is left alone, so a repeated start does not restart the
    // loop.
    if (engine::AudioSource* source = _audioSource.Get(); source && !source->IsPlaying()) source->Play();
}

void MeltingSoundManager::Stop() {
    if (engine::AudioSource* source = _audioSource.Get()) source->Stop();
}

}  // namespace Game::Melting
