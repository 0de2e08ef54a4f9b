/*
 * Gives the stair game its sounds, its camera movement and the ball's colour. The audio manager
 * plays each sound from a fresh copy of a prefab and keeps hold of the music copy alone, which
 * pause and resume then control. The camera adjuster follows the ball sideways while a run is in
 * play. Both register for the game's events and take themselves off at the end. The colour changer
 * works once, at start, from the customization profile.
 */
#include "minigames/stair/DuzevIdaravPresentation.h"

#include <algorithm>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/render/Material.h"
#include "minigames/stair/BallController.h"

namespace Game::MiniGames::DuzevIdarav {

void DuzevIdaravAudioManager::Inject(engine::Injector& in) {
    in.Resolve(_events);
    // Each sound is optional: an unresolved prefab stays empty, and CreateNewSource then returns
    // null without playing anything.
    in.TryResolveId(_dead, DuzevIdaravIds::AUDIO_DEAD);
    in.TryResolveId(_stair, DuzevIdaravIds::AUDIO_STAIR);
    in.TryResolveId(_star, DuzevIdaravIds::AUDIO_STAR);
    in.TryResolveId(_respawn, DuzevIdaravIds::AUDIO_RESPAWN);
    in.TryResolveId(_combo, DuzevIdaravIds::STARCOMBO_AUDIO);
    in.TryResolveId(_background, DuzevIdaravIds::BACKGROUND_AUDIO);
}

void DuzevIdaravAudioManager::Initialize() {
    _events->AddHandler(*this);
}

void DuzevIdaravAudioManager::LateDispose() {
    _events->RemoveHandler(*this);
}

void DuzevIdaravAudioManager::PlayStairAudio(StairAudio audio) {
    switch (audio) {
        case StairAudio::Dead:
            CreateNewSource(_dead, 1);
            break;
        case StairAudio::StairTouch:
            CreateNewSource(_stair, 1);
            break;
        case StairAudio::StarTouch:
            CreateNewSource(_star, 1);
            break;
        case StairAudio::Respawn:
            CreateNewSource(_respawn, 1);
            break;
        case StairAudio::StarCombo:
            CreateNewSource(_combo, 1);
            break;
        case StairAudio::BackgoundMusic:
            // A destroy time of 0 keeps the copy alive so it can loop. The volume of 0.1 replaces
            // the 0.5 that CreateNewSource sets, so it must come after that call.
            if (engine::AudioSource* music = CreateNewSource(_background, 0)) {
                music->SetLoop(true);
                music->SetVolume(0.1f);
                _instanceBackgound = music;
            }
            break;
    }
}

// Returns null if the prefab is empty, or if its copy fails or has no AudioSource. A destroyTime
// above 0 schedules the copy's removal, so a sound longer than that is cut off.
engine::AudioSource* DuzevIdaravAudioManager::CreateNewSource(const engine::Prefab& stretchSource,
                                                              int destroyTime) {
    if (!stretchSource) return nullptr;
    engine::GameObject* copy = engine::Instantiate(stretchSource);
    engine::AudioSource* source = copy ? copy->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) return nullptr;
    source->SetVolume(0.5f);
    if (destroyTime > 0) engine::GameObject::Destroy(copy, static_cast<float>(destroyTime));
    return source;
}

void DuzevIdaravAudioManager::StopBackgound() {
    // Before StartGame there is no music copy, and a pause that early does nothing.
    if (engine::AudioSource* music = _instanceBackgound.Get()) music->Stop();
}

void DuzevIdaravAudioManager::ContinueBackground() {
    if (engine::AudioSource* music = _instanceBackgound.Get()) music->Play();
}

engine::Task<> DuzevIdaravAudioManager::StartGame() {
    PlayStairAudio(StairAudio::BackgoundMusic);
    co_return;
}

engine::Task<> DuzevIdaravAudioManager::Pause() {
    StopBackgound();
    co_return;
}

engine::Task<> DuzevIdaravAudioManager::Resume() {
    ContinueBackground();
    co_return;
}

// LateUpdate passes these to std::clamp, so minPos must not be greater than maxPos.
void DuzevIdaravCameraAdjuster::Setup(float minPos, float maxPos) {
    _minPos = minPos;
    _maxPos = maxPos;
}

void DuzevIdaravCameraAdjuster::Inject(engine::Injector& in) {
    in.Resolve(_events);
    in.Resolve(_ball);
    // The flag keeps a repeated Inject from adding the handler twice, and tells OnDestroy whether
    // there is one to remove.
    if (!_registered) _events->AddHandler(*this);
    _registered = true;
}

void DuzevIdaravCameraAdjuster::Start() {
    if (_ball) _ballTransform = _ball->GetTransform();
}

void DuzevIdaravCameraAdjuster::OnDestroy() {
    if (_registered) _events->RemoveHandler(*this);
}

void DuzevIdaravCameraAdjuster::LateUpdate() {
    engine::Transform* ball = _ballTransform.Get();
    if (!_isPlay || !ball) return;
    engine::Transform* t = GetTransform();
    const engine::Vector3 now = t->GetPosition();
    // With limits of -0.5 and 0.5, a ball at x = 0.8 leaves the camera at 0.5. The camera's own y
    // and z are kept, so the bounce does not shake it.
    t->SetPosition({std::clamp(ball->GetPosition().x, _minPos, _maxPos), now.y, now.z});
}

engine::Task<> DuzevIdaravCameraAdjuster::StartGame() {
    _isStarted = true;
    _isPlay = true;
    co_return;
}

engine::Task<> DuzevIdaravCameraAdjuster::Pause() {
    _isPlay = false;
    co_return;
}

engine::Task<> DuzevIdaravCameraAdjuster::Resume() {
    // A resume that comes before StartGame leaves the camera still.
    _isPlay = _isStarted;
    co_return;
}

void TumboMaterialColorChanger::Inject(engine::Injector& in) {
    in.TryResolve(_customization);
}

void TumboMaterialColorChanger::Start() {
    if (!_material) return;
    // Without the service a default profile stands in, so the body check below handles both cases.
    const auto profile = _customization ? _customization->CurrentProfile()
                                        : Game::Quorbeline::View::Customization::CustomizationProfile{};
    if (!profile.body) {
        engine::Log::Warning("stair game: no body item to colour the ball by; it keeps its own colour");
        return;
    }
    _material->SetColor(kColorProperty, profile.body->AvatarBodyColor());
}

}  // namespace Game::MiniGames::DuzevIdarav
