#pragma once
// A game scene's sounds from assets/audio/<clip>.wav: a source on a child of `owner` named after its clip,
// or the clip alone. A missing file leaves that sound silent, with a warning naming the game.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Game::MiniGames {

std::shared_ptr<engine::AudioClip> SceneClip(const std::filesystem::path& assetsRoot, const std::string& clip,
                                             std::string_view game);
engine::AudioSource* SceneSound(engine::GameObject* owner, const std::filesystem::path& assetsRoot, const std::string& clip,
                                bool loop, std::string_view game);

}  // namespace Game::MiniGames
