/*
 * Reads the sound settings from a JSON object and loads the two clips it names. Load starts from
 * the defaults in the class and overwrites them field by field, so one bad entry does not spoil
 * the others. A document that is not an object ends the load early, with the defaults and no
 * clips.
 */
#include "care/squishing/SquishingSoundConfig.h"

#include <fstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Game::Care {
namespace {

using nlohmann::json;

// A missing key returns silently, while a value of another type is logged; both leave the field as
// it was. With "pitchMax": "high", the warning reports that 2 is used.
void Number(const json& document, const char* key, float& field) {
    const auto it = document.find(key);
    if (it == document.end()) return;
    if (it->is_number())
        field = it->get<float>();
    else
        engine::Log::Warning("squishing sounds: \"{}\" is not a number; {} is used", key, field);
}

// The clip's path is taken relative to the assets root. A missing key, a value that is not a
// string and a failed load all give null.
std::shared_ptr<engine::AudioClip> Clip(const std::filesystem::path& root, const json& document, const char* key) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_string()) {
        engine::Log::Error("squishing sounds: \"{}\" names no clip", key);
        return nullptr;
    }
    auto clip = engine::AudioClip::LoadWav(root / it->get<std::string>());
    if (!clip) engine::Log::Error("squishing sounds: the clip {} cannot be loaded", it->get<std::string>());
    return clip;
}

}  // namespace

SquishingSoundConfig SquishingSoundConfig::Load(const std::filesystem::path& assetsRoot) {
    SquishingSoundConfig config;
    std::ifstream in(assetsRoot / kAssetPath);
    // With exceptions turned off, malformed text parses to a discarded value, which fails the
    // object check just as the null document of an unopened file does.
    const json document = in ? json::parse(in, nullptr, false) : json();
    if (!document.is_object()) {
        engine::Log::Error("squishing sounds: {} is missing or unreadable; squeezing is silent", kAssetPath);
        return config;
    }
    Number(document, "triggerDist", config._triggerDist);
    Number(document, "dragSensitivity", config._dragSensitivity);
    Number(document, "magnitudeMax", config._magnitudeMax);
    Number(document, "magnitudeMin", config._magnitudeMin);
    Number(document, "pitchChangeSpeed", config._pitchChangeSpeed);
    Number(document, "pitchMax", config._pitchMax);
    Number(document, "pitchMin", config._pitchMin);
    Number(document, "volumeChangeSpeed", config._volumeChangeSpeed);
    Number(document, "volumeMin", config._volumeMin);
    Number(document, "volumeMax", config._volumeMax);
    Number(document, "stretchVolume", config.stretchVolume);
    Number(document, "slapVolume", config.slapVolume);
    config.stretchClip = Clip(assetsRoot, document, "stretch");
    config.slapClip = Clip(assetsRoot, document, "slap");
    return config;
}

}  // namespace Game::Care
