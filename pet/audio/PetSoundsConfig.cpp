/*
 * Reads the sound description and loads its clips into a value the scene can use however much of
 * the file is bad. Load walks the document with Member, which gives null for whatever is absent,
 * and the other helpers turn that null into a fallback number, a null clip or an empty list. A bad
 * entry therefore costs only itself. Clip paths are taken relative to the assets root.
 */
#include "pet/audio/PetSoundsConfig.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Game::Quorbeline::Audio {
namespace {

using nlohmann::json;

// The static null lets a reference be returned for a missing key, so lookups chain: without
// "music", its "day" is null as well. Otherwise the reference points into `object`, which must
// outlive it.
const json& Member(const json& object, const char* key) {
    static const json kNull;
    if (!object.is_object()) return kNull;
    const auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

// A number in 0..1, or the fallback (logged) for anything else.
float Share(const json& value, float fallback, const char* what) {
    // An absent or null value is normal and falls back without a warning; one of the wrong type or
    // range is logged below.
    if (value.is_null()) return fallback;
    if (!value.is_number() || !(value.get<double>() >= 0 && value.get<double>() <= 1)) {
        engine::Log::Warning("pet sounds: {} is not a number in 0..1; {} is used", what, fallback);
        return fallback;
    }
    return value.get<float>();
}

std::shared_ptr<engine::AudioClip> Clip(const std::filesystem::path& root, const json& address, const char* what) {
    if (!address.is_string() || address.get<std::string>().empty()) {
        engine::Log::Error("pet sounds: {} names no clip", what);
        return nullptr;
    }
    auto clip = engine::AudioClip::LoadWav(root / address.get<std::string>());
    if (!clip) engine::Log::Error("pet sounds: the clip {} of {} cannot be loaded", address.get<std::string>(), what);
    return clip;
}

std::vector<std::shared_ptr<engine::AudioClip>> Clips(const std::filesystem::path& root, const json& list,
                                                      const char* what) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    if (!list.is_array()) {
        engine::Log::Error("pet sounds: {} has no list of clips", what);
        return clips;
    }
    // Failed entries leave no gap, so positions count loaded clips: with one good path, one
    // missing file and the number 5, the list holds a single clip and two errors are logged.
    for (const auto& address : list)
        if (auto clip = Clip(root, address, what)) clips.push_back(std::move(clip));
    return clips;
}

PetSoundsConfig::PhrasePool Pool(const std::filesystem::path& root, const json& phrases, const char* activity) {
    // For an absent activity the entry is null: the chance becomes 0.3 without a warning, and the
    // missing clip list logs an error.
    const json& entry = Member(phrases, activity);
    const std::string what = std::string("the ") + activity + " phrases";
    return {Share(Member(entry, "chance"), 0.3f, what.c_str()), Clips(root, Member(entry, "clips"), what.c_str())};
}

}  // namespace

PetSoundsConfig PetSoundsConfig::Load(const std::filesystem::path& assetsRoot) {
    PetSoundsConfig config;
    const std::filesystem::path file = assetsRoot / std::string(kAssetPath);
    std::ifstream in(file);
    // With exceptions turned off, bad syntax gives a discarded value that is not an object, so it
    // meets the same check as a missing file or a document that is, say, an array.
    const json document = in ? json::parse(in, nullptr, false) : json();
    if (!document.is_object()) {
        engine::Log::Error("pet sounds: {} cannot be read; the pet is silent and the home scene has no music",
                           file.string());
        // The struct's own defaults are returned: chances of 0, volumes of 1 and no clips.
        return config;
    }
    const json& phrases = Member(document, "phrases");
    config.feeding = Pool(assetsRoot, phrases, "feeding");
    config.squishing = Pool(assetsRoot, phrases, "squishing");
    config.customization = Pool(assetsRoot, phrases, "customization");
    config.washing = Pool(assetsRoot, phrases, "washing");
    // "volume" sits beside the activities inside "phrases", so one value serves all four pools.
    config.phraseVolume = Share(Member(phrases, "volume"), 1, "the phrase volume");
    const json& chewing = Member(document, "chewing");
    config.chewing = Clip(assetsRoot, Member(chewing, "clip"), "the chewing");
    config.chewingVolume = Share(Member(chewing, "volume"), 1, "the chewing volume");
    const json& music = Member(document, "music");
    config.dayTracks = Clips(assetsRoot, Member(music, "day"), "the day music");
    config.sleepTrack = Clip(assetsRoot, Member(music, "sleep"), "the sleep music");
    return config;
}

}  // namespace Game::Quorbeline::Audio
