/*
 * Turns the JSON sound list into emitter templates, logging bad input and carrying on. Load opens
 * and parses the file, checks the list and the mixer's two volume parameters, then walks the
 * entries in order and hands each first-seen id to ReadTemplate. That helper resolves the clip and
 * the mixer group before it builds a template, and an empty template stands for failure. One clip
 * cache serves a whole Load, so sources naming the same address share one clip.
 */
#include "foundation/engine/audio/AudioConfig.h"

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Services::Audio {
namespace {

// The template of one entry, or an empty one with the reason logged.
engine::Prefab ReadTemplate(const nlohmann::json& entry, const std::string& sourceId,
                            const std::filesystem::path& assetsRoot, engine::AudioMixer& mixer,
                            std::map<std::string, std::shared_ptr<engine::AudioClip>>& clips) {
    const auto clip = entry.find("clip");
    if (clip == entry.end() || !clip->is_string() || clip->get<std::string>().empty()) {
        engine::Log::Error("Audio source \"{}\" has no clip; it gives no emitter", sourceId);
        return {};
    }
    const std::string address = clip->get<std::string>();
    // The lookup adds a null slot for a new address. A successful load fills it for later entries,
    // while a failed one leaves it null, so the next entry naming that address tries the file
    // again.
    auto& loaded = clips[address];
    if (!loaded) loaded = engine::AudioClip::LoadWav(assetsRoot / address);
    if (!loaded) {
        engine::Log::Error("Audio source \"{}\": the clip {} cannot be loaded; it gives no emitter", sourceId,
                           address);
        return {};
    }
    const std::string groupName = entry.value("group", std::string("Sfx"));
    engine::AudioMixerGroup* group = mixer.FindGroup(groupName);
    if (!group) {
        engine::Log::Error("Audio source \"{}\": the mixer has no group \"{}\"; it gives no emitter",
                           sourceId, groupName);
        return {};
    }
    engine::AudioSourceSettings settings;
    settings.clip = loaded;
    settings.volume = entry.value("volume", 1.0f);
    settings.pitch = entry.value("pitch", 1.0f);
    settings.loop = entry.value("loop", false);
    settings.playOnAwake = false;  // callers play their emitter when they mean to
    settings.outputAudioMixerGroup = group;
    return AudioSourceItem::EmitterTemplate(sourceId, settings);
}

}  // namespace

AudioConfig AudioConfig::Load(const std::filesystem::path& assetsRoot, engine::AudioMixer& masterMixer) {
    const std::filesystem::path file = assetsRoot / std::string(kAssetPath);
    std::ifstream in(file);
    if (!in) {
        engine::Log::Error("Audio configuration {} cannot be read; the game has no sounds", file.string());
        return AudioConfig(&masterMixer, {});
    }
    // With exceptions turned off, bad syntax gives a discarded value, which is not an object and
    // so ends in the same branch as a missing list.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    const auto list = json.is_object() ? json.find("AudioSources") : json.end();
    if (list == json.end() || !list->is_array()) {
        engine::Log::Error("Audio configuration {} has no \"AudioSources\" list; the game has no sounds",
                           file.string());
        return AudioConfig(&masterMixer, {});
    }
    // The probe matters for its return value alone. A missing parameter is reported and loading
    // goes on.
    for (const char* parameter : {"musicVol", "sfxVol"}) {
        float ignored = 0;
        if (!masterMixer.GetFloat(parameter, ignored))
            engine::Log::Error("The master mixer does not expose \"{}\"", parameter);
    }

    std::vector<AudioSourceItem> items;
    std::unordered_set<std::string> seen;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    for (const auto& entry : *list) {
        const auto id = entry.is_object() ? entry.find("sourceId") : entry.end();
        if (id == entry.end() || !id->is_string()) {
            engine::Log::Error("Audio configuration {} has an entry without a text \"sourceId\"; skipped",
                               file.string());
            continue;
        }
        AudioSourceItem item{id->get<std::string>(), {}};
        // Checked before the template is read, so a repeated id costs no clip load. Its item keeps
        // the empty template, and a search from the front meets the first item before it.
        if (!seen.insert(item.sourceId).second) {
            engine::Log::Error("Audio source \"{}\" is listed twice; the first one is used", item.sourceId);
            items.push_back(std::move(item));
            continue;
        }
        // value() uses its default when the key is absent but throws when the key holds another
        // type, as with "volume": "very". Catching per entry lets the rest of the list load.
        try {
            item.audioSource = ReadTemplate(entry, item.sourceId, assetsRoot, masterMixer, clips);
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error("Audio source \"{}\" has a field of the wrong type ({}); it gives no emitter",
                               item.sourceId, e.what());
        }
        items.push_back(std::move(item));
    }
    return AudioConfig(&masterMixer, std::move(items));
}

bool AudioConfig::NoDuplicates() const {
    std::unordered_set<std::string> seen;
    for (const auto& item : _audioSources)
        if (!seen.insert(item.sourceId).second) return false;
    return true;
}

}  // namespace Services::Audio
