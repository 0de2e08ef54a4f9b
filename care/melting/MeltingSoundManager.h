/*
 * Starts and stops one audio source on the burner's events, subscribed from Initialize until
 * LateDispose.
 */
#pragma once
// The burner's loop plays while it heats.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"

namespace engine {
class AudioSource;
class Injector;
}  // namespace engine

namespace Game::Melting {

class ToolController;

class MeltingSoundManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

private:
    void Play();
    void Stop();

    // Both references are checked at each use, so a missing source or burner turns the calls into
    // no-ops.
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<ToolController> _toolController;
};

}  // namespace Game::Melting
