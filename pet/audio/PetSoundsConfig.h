#pragma once
// The pet's sounds as the home scene's values, read from assets/audio/PetSounds.json:
//   {"phrases": {"feeding": {"chance": 0.5, "clips": ["audio/phraseFeeding1.wav"]}, "squishing": ...,
//                "customization": ..., "washing": ..., "volume": 0.9},
//    "chewing": {"clip": "audio/chewing.wav", "volume": 0.7},
//    "music": {"day": ["audio/musicDay1.wav"], "sleep": "audio/musicSleep.wav"}}
// Clips are loaded once here. What is missing or unreadable is logged and left out, so the scene plays
// what it can: a pool without clips says nothing, no day track means no music.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Game::Quorbeline::Audio {

struct PetSoundsConfig {
    static constexpr std::string_view kAssetPath = "audio/PetSounds.json";

    struct PhrasePool {
        float chance = 0;
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
    };

    static PetSoundsConfig Load(const std::filesystem::path& assetsRoot);

    PhrasePool feeding;
    PhrasePool squishing;
    PhrasePool customization;
    PhrasePool washing;
    float phraseVolume = 1;
    std::shared_ptr<engine::AudioClip> chewing;
    float chewingVolume = 1;
    std::vector<std::shared_ptr<engine::AudioClip>> dayTracks;
    std::shared_ptr<engine::AudioClip> sleepTrack;
};

}  // namespace Game::Quorbeline::Audio
