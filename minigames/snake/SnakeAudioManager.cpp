/*
 * Turns game events into sounds taken from a shared pool. Inject must run before Initialize, which
 * registers for the run's start, pause and resume and for the three game events; Dispose undoes
 * each registration. The sounds go through PlaySnakeAudio to Spawn, and only the music's source is
 * remembered, so that a pause can stop it.
 */
#include "minigames/snake/SnakeAudioManager.h"

#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Injector.h"
#include "minigames/snake/GrowUpdateHandler.h"
#include "minigames/snake/MoveUpdateHandler.h"
#include "minigames/snake/SelfCollisionUpdateHandler.h"

namespace Game::MiniGames::Snake {

SnakeAudioManager::SnakeAudioManager() {
    // Gives "Hello1" to "Hello11"; a sound object with each of these ids is expected in the pool's
    // list.
    for (int i = 1; i <= 11; ++i) _helloStringIds.push_back("Hello" + std::to_string(i));
}

void SnakeAudioManager::Inject(engine::Injector& in) {
    in.Resolve(_snakeAudioPool);
    in.Resolve(_events);
    in.Resolve(_selfCollisionUpdateHandler);
    in.Resolve(_moveUpdateHandler);
    in.Resolve(_growUpdateHandler);
}

void SnakeAudioManager::Initialize() {
    _events->AddHandler(*this);
    _selfCollisionUpdateHandler->OnCollision().AddListener({this, &SnakeAudioManager::HandleOnCollision});
    _moveUpdateHandler->OnTurn().AddListener({this, &SnakeAudioManager::HandleOnTurn});
    _growUpdateHandler->OnBoxCollected().AddListener({this, &SnakeAudioManager::HandleOnBoxCollected});
}

void SnakeAudioManager::Dispose() {
    // The listeners hold a plain pointer to this object, so each one added in Initialize must be
    // removed here, with the same method, before the object goes away.
    _events->RemoveHandler(*this);
    _selfCollisionUpdateHandler->OnCollision().RemoveListener({this, &SnakeAudioManager::HandleOnCollision});
    _moveUpdateHandler->OnTurn().RemoveListener({this, &SnakeAudioManager::HandleOnTurn});
    _growUpdateHandler->OnBoxCollected().RemoveListener({this, &SnakeAudioManager::HandleOnBoxCollected});
}

SnakeAudioSource* SnakeAudioManager::Spawn(const std::string& id, float despawnTime) {
    // The selector lives on the stack and is lent to the pool for the length of the Spawn call.
    SnakeAudioSelector selector(id);
    engine::Ref<SnakeAudioSource> instance;
    try {
        instance = _snakeAudioPool->Spawn({}, {id}, &selector);
    } catch (const std::exception& e) {
        // An unknown id makes the pool's creator throw. Logging it here costs the player one sound
        // and not the run.
        engine::Log::Exception("SnakeAudioManager.Spawn", e);
        return nullptr;
    }
    SnakeAudioSource* source = instance.Get();
    if (!source) return nullptr;
    // Set on every spawn, so a reused source does not keep the volume of its last use. Callers
    // that want another level change it on the returned source.
    source->SetVolume(0.5f);
    // A time of 0 leaves the source out of the pool's reach until someone despawns it, as the
    // endless music needs.
    if (despawnTime > 0) _snakeAudioPool->Despawn(instance, {despawnTime});
    source->Play();
    return source;
}

void SnakeAudioManager::PlaySnakeAudio(SnakeAudio audio) {
    switch (audio) {
        case SnakeAudio::BackgoundMusic:
            if (SnakeAudioSource* music = Spawn(BACKGROUND_ID, 0)) {
                music->SetVolume(0.1f);
                // Spawn has already started the source, so looping is switched on afterwards and
                // Play is called once more.
                music->SetLooped(true);
                music->Play();
                _instanceBackgound = music;
            }
            return;
        case SnakeAudio::Hello: {
            // The pick indexes the list directly and must lie between 0 and 10: 0 is "Hello1", 10
            // is "Hello11".
            const int pick = engine::Random::Shared().Range(0, static_cast<int>(_helloStringIds.size()));
            if (SnakeAudioSource* hello = Spawn(_helloStringIds[static_cast<std::size_t>(pick)], 1)) hello->SetVolume(0.25f);
            return;
        }
        case SnakeAudio::Collision:
            Spawn(COLLISION_ID, 1);
            return;
        case SnakeAudio::Turn:
            if (SnakeAudioSource* turn = Spawn(TURN_ID, 0.5f)) turn->SetVolume(1.0f);
            return;
    }
}

engine::Task<> SnakeAudioManager::StartGame() {
    PlaySnakeAudio(SnakeAudio::BackgoundMusic);
    co_return;
}
engine::Task<> SnakeAudioManager::Pause() {
    StopBackgound();
    co_return;
}
engine::Task<> SnakeAudioManager::Resume() {
    ContinueBackground();
    co_return;
}

void SnakeAudioManager::StopBackgound() {
    // Before the first StartGame, or when the music could not be spawned, there is no source and
    // both this and ContinueBackground do nothing.
    if (SnakeAudioSource* music = _instanceBackgound.Get()) music->Stop();
}

void SnakeAudioManager::ContinueBackground() {
    if (SnakeAudioSource* music = _instanceBackgound.Get()) music->Play();
}

}  // namespace Game::MiniGames::Snake
