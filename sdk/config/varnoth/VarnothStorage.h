#pragma once
// What the configuration client keeps in the SDK storage: the last fetched document and its fetch time,
// the saved variants, the skipped experiments and the first-launch marker. Each save of variants or
// skips writes the whole dictionary 500 ms after that call.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "sdk/studio/DebounceDispatcher.h"

namespace TirvelSdk {

class VarnothStorage {
public:
    VarnothStorage() = delete;

    static constexpr int kDebounceMs = 500;

    // The run's part of the SDK state.
    struct State {
        std::map<int, int> savedVariants;
        std::map<int, bool> skippedExperiments;
        bool IsFirstLaunch = false;
        bool isLoaded = false;
        DebounceDispatcher savedVariantsDispatcher{kDebounceMs};
        DebounceDispatcher skippedExperimentsDispatcher{kDebounceMs};
    };

    static void Initialize();
    static bool IsInitialized();

    // nullopt when nothing is stored (or what is stored is unreadable, which is logged).
    static std::optional<nlohmann::ordered_json> GetFetchCache();
    // Whether a document was ever fetched and stored (readable or not).
    static bool HasStoredDocument();
    static void SaveFetchCache(const nlohmann::ordered_json& document);
    // Milliseconds since 1970 UTC; 0 when none is stored.
    static std::int64_t GetFetchTime();
    static void SaveFetchTime(std::int64_t unixMs);

    static int GetSavedVariantId(int experimentId);
    static void SaveVariant(int experimentId, int variantId);
    static bool IsExperimentSkipped(int experimentId);
    static void SetSkippedExperiment(int experimentId, bool isSkipped);
    static bool IsFirstLaunch();

    static State& GetState();
};

}  // namespace TirvelSdk
