/*
 * Loads a scene's sounds by clip name, either as a bare clip or set on a new audio source.
 * SceneSound gets its clip through SceneClip, so a missing file gives the same warning both ways.
 */
#include "minigames/framework/SceneSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::MiniGames {

std::shared_ptr<engine::AudioClip> SceneClip(const std::filesystem::path& assetsRoot, const std::string& clip,
                                             std::string_view game) {
    // The name comes without its extension: "jump" gives audio/jump.wav under the assets root.
    const auto path = assetsRoot / "audio" / (clip + ".wav");
    auto loaded = engine::AudioClip::LoadWav(path);
    if (!loaded) engine::Log::Warning("{}: {} is missing, that sound is silent", game, path.string());
    return loaded;
}

engine::AudioSource* SceneSound(engine::GameObject* owner, const std::filesystem::path& assetsRoot, const std::string& clip,
                                bool loop, std::string_view game) {
    engine::GameObject* go = engine::GameObject::Create(clip, owner->GetTransform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    // The source is returned even when no clip was loaded, while SceneClip returns null in that
    // case.
    if (auto loaded = SceneClip(assetsRoot, clip, game)) source->SetClip(std::move(loaded));
    return source;
}

}  // namespace Game::MiniGames
