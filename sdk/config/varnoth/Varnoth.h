#pragma once
// The studio SDK's client of the configuration and experiment service. Initialize, then FetchConfig
// (a stored document younger than the cache duration is used without a request), then Activate, which
// always works on the stored document: a launch without network activates the last one fetched.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "sdk/config/Parameter.h"
#include "sdk/config/conditions/ConditionsResolver.h"
#include "sdk/config/experiments/ExperimentsResolver.h"
#include "sdk/config/varnoth/VarnothApi.h"
#include "sdk/config/varnoth/VarnothConfig.h"

namespace TirvelSdk {

class Varnoth {
public:
    Varnoth() = delete;

    static constexpr const char* kEmptyCacheMessage = "Config cache is empty";

    // The run's part of the SDK state: the API client, absent until Initialize found a usable address.
    struct State {
        std::shared_ptr<VarnothApi> api;
    };

    // A document read in full, ready to resolve.
    struct Document {
        std::vector<Parameter> parameters;
        ConditionsResolver conditions;
        ExperimentsResolver experiments;
    };

    // Without an initialized SDK, logs "Varnoth require TirvelSdk initialization" and loads nothing.
    static void Initialize();
    // Fails with "Config cache is empty" when nothing could be fetched and nothing is stored. A fetched
    // document that cannot be read in full is logged and not stored.
    static engine::Task<nlohmann::ordered_json> FetchConfig(int cacheDuration);
    // Fails with "Config cache is empty" when nothing is stored, and with the reading error of a
    // malformed document (then nothing is reported).
    static engine::Task<std::shared_ptr<VarnothConfig>> Activate();
    // Resolves a given document: conditions, then experiments; new variants are reported and, once the
    // report succeeded, saved.
    static engine::Task<std::shared_ptr<VarnothConfig>> ActivateDocument(nlohmann::ordered_json document);

    // Throws engine::JsonError (or std::runtime_error) naming what is malformed.
    static Document ReadDocument(const nlohmann::ordered_json& document);

    static State& GetState();
};

}  // namespace TirvelSdk
