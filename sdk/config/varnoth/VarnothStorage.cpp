/*
 * Keeps the configuration document, its fetch time and the experiment decisions in the SDK's
 * storage. Document and time go to the storage on each call, whereas saved variants and skipped
 * experiments live in dictionaries in the module state, filled by Initialize and written back
 * after a delay. Initialize therefore has to run before the experiment methods can know earlier
 * decisions. Unreadable entries are treated as absent.
 */
#include "sdk/config/varnoth/VarnothStorage.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "sdk/studio/Storage.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk {
namespace {

constexpr std::string_view kFetchCacheKey = "VARNOTH/FC";
constexpr std::string_view kFetchTimeKey = "VARNOTH/FT";
constexpr std::string_view kSavedVariantsKey = "VARNOTH/SV";
constexpr std::string_view kSkippedExperimentsKey = "VARNOTH/SE";
constexpr std::string_view kFirstLaunchKey = "VARNOTH/INFL";

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a" and "+12" give
// nothing.
std::optional<int> ParseId(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class V>
std::map<int, V> LoadDictionary(std::string_view key) {
    std::map<int, V> out;
    const std::string text = Storage::GetString(key);
    if (text.empty()) return out;
    const auto json = engine::Json::TryParseOrdered(text);
    if (!json || !json->is_object()) {
        engine::Log::Error("The stored SDK entry \"{}\" is unreadable; starting it empty", key);
        return out;
    }
    // Entries with a bad id or a value of the wrong type are left out one by one; the rest of the
    // dictionary is kept.
    for (const auto& [name, value] : json->items()) {
        const auto id = ParseId(name);
        if (!id) continue;
        if constexpr (std::is_same_v<V, bool>) {
            if (value.is_boolean()) out[*id] = value.template get<bool>();
        } else {
            if (value.is_number_integer()) out[*id] = value.template get<int>();
        }
    }
    return out;
}

template <class V>
std::string DictionaryText(const std::map<int, V>& dictionary) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // JSON member names are strings, so ids are written as text and ParseId turns them back on
    // loading.
    for (const auto& [id, value] : dictionary) json[std::to_string(id)] = value;
    return json.dump();
}

// One action object per dictionary, the same on every call: each save writes once, 500 ms after it.
template <class V>
void DispatchWrite(DebounceDispatcher& dispatcher, const std::map<int, V>& dictionary, std::string_view key) {
    std::weak_ptr<engine::KeyValueStore> store = Tirvel::State().StorePtr();
    const std::map<int, V>* source = &dictionary;
    // The action reads the dictionary when it runs, so it writes the content of that moment, not
    // of the dispatch. It holds a plain pointer, so the dictionary must stay at its address until
    // then. The store is held weakly, and the write is dropped when the store is gone.
    dispatcher.Dispatch(DebounceDispatcher::Action(source, [store, source, key] {
        if (auto s = store.lock()) Storage::SetString(*s, key, DictionaryText(*source));
    }));
}

}  // namespace

VarnothStorage::State& VarnothStorage::GetState() {
    return Tirvel::State().Module<State>();
}

void VarnothStorage::Initialize() {
    State& state = GetState();
    // IsFirstLaunch is set here and not cleared, so a second Initialize in the same run leaves it
    // true.
    if (!Storage::GetBool(kFirstLaunchKey)) {
        state.IsFirstLaunch = true;
        Storage::SetBoot(kFirstLaunchKey, true);
    }
    state.savedVariants = LoadDictionary<int>(kSavedVariantsKey);
    state.skippedExperiments = LoadDictionary<bool>(kSkippedExperimentsKey);
    state.isLoaded = true;
}

bool VarnothStorage::IsInitialized() {
    return GetState().isLoaded;
}

std::optional<nlohmann::ordered_json> VarnothStorage::GetFetchCache() {
    const std::string text = Storage::GetString(kFetchCacheKey);
    if (text.empty()) return std::nullopt;
    auto json = engine::Json::TryParseOrdered(text);
    if (!json || !json->is_object()) {
        engine::Log::Error("The stored configuration document is unreadable");
        return std::nullopt;
    }
    return std::move(*json);
}

bool VarnothStorage::HasStoredDocument() {
    // Only presence counts: an unreadable document is a stored one too, although GetFetchCache
    // yields nothing for it.
    return !Storage::GetString(kFetchCacheKey).empty();
}

void VarnothStorage::SaveFetchCache(const nlohmann::ordered_json& document) {
    Storage::SetString(kFetchCacheKey, document.dump());
}

std::int64_t VarnothStorage::GetFetchTime() {
    const std::string text = Storage::GetString(kFetchTimeKey);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Missing, partly numeric or overflowing text gives 0, which dates the last fetch to 1970 and
    // makes the stored document look decades old.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

void VarnothStorage::SaveFetchTime(std::int64_t unixMs) {
    Storage::SetString(kFetchTimeKey, std::to_string(unixMs));
}

int VarnothStorage::GetSavedVariantId(int experimentId) {
    const auto& saved = GetState().savedVariants;
    const auto it = saved.find(experimentId);
    // 0 stands for no saved variant.
    return it == saved.end() ? 0 : it->second;
}

void VarnothStorage::SaveVariant(int experimentId, int variantId) {
    State& state = GetState();
    state.savedVariants[experimentId] = variantId;
    DispatchWrite(state.savedVariantsDispatcher, state.savedVariants, kSavedVariantsKey);
}

bool VarnothStorage::IsExperimentSkipped(int experimentId) {
    const auto& skipped = GetState().skippedExperiments;
    const auto it = skipped.find(experimentId);
    // An entry stored as false counts the same as no entry.
    return it != skipped.end() && it->second;
}

void VarnothStorage::SetSkippedExperiment(int experimentId, bool isSkipped) {
    State& state = GetState();
    state.skippedExperiments[experimentId] = isSkipped;
    DispatchWrite(state.skippedExperimentsDispatcher, state.skippedExperiments, kSkippedExperimentsKey);
}

bool VarnothStorage::IsFirstLaunch() {
    return GetState().IsFirstLaunch;
}

}  // namespace TirvelSdk
