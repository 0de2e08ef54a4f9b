/*
 * Obtains, checks and activates the configuration document. A successful fetch puts it into the
 * store, Activate takes it from there, and ActivateDocument runs it through conditions and then
 * experiments into a VarnothConfig. Both paths use ReadDocument, so a malformed document fails
 * before it is stored or resolved. Initialize has to come first, as it loads the saved experiment
 * decisions and creates the client. Cancellation passes through to the caller, while other request
 * failures are logged.
 */
#include "sdk/config/varnoth/Varnoth.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/JsonError.h"
#include "sdk/config/DocumentMembers.h"
#include "sdk/config/varnoth/VarnothStorage.h"
#include "sdk/studio/ServiceAddress.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk {
namespace {

std::int64_t NowUnixMs() {
    return engine::App::CurrentClock()->UtcNowUnixMs();
}

nlohmann::ordered_json StoredOrFail() {
    auto stored = VarnothStorage::GetFetchCache();
    if (!stored) throw std::runtime_error(Varnoth::kEmptyCacheMessage);
    return std::move(*stored);
}

}  // namespace

Varnoth::State& Varnoth::GetState() {
    return Tirvel::State().Module<State>();
}

void Varnoth::Initialize() {
    if (!Tirvel::IsInitialized()) {
        engine::Log::Error("Varnoth require TirvelSdk initialization");
        return;
    }
    VarnothStorage::Initialize();
    const auto address = ServiceAddress::FromSetting(TirvelState::kVarnothAddressSetting,
                                                     Tirvel::State().GetOptions().varnothAddress);
    // Without a usable address api stays null. Fetching then falls back to the stored document,
    // and activation still works but cannot report new variants.
    GetState().api = address ? std::make_shared<VarnothApi>(*address, Tirvel::Token()) : nullptr;
}

Varnoth::Document Varnoth::ReadDocument(const nlohmann::ordered_json& document) {
    const auto& remoteConfig = DocumentMembers::Required(document, "remote_config");
    if (!remoteConfig.is_object()) throw engine::JsonError("member \"remote_config\" is not an object");
    const auto& parameterList = DocumentMembers::Array(remoteConfig, "parameters");
    const auto& conditionList = DocumentMembers::Array(remoteConfig, "conditions");
    const auto& experimentList = DocumentMembers::Array(document, "experiments");
    std::vector<Parameter> parameters;
    parameters.reserve(parameterList.size());
    std::set<std::string, std::less<>> keys;
    for (const auto& element : parameterList) {
        parameters.emplace_back(element);
        // Duplicate keys are refused already here, so that FetchConfig rejects such a document
        // before saving it.
        if (!keys.insert(parameters.back().Key()).second)
            throw engine::JsonError("the parameter key \"" + parameters.back().Key() + "\" occurs twice");
    }
    return Document{std::move(parameters), ConditionsResolver(conditionList), ExperimentsResolver(experimentList)};
}

engine::Task<nlohmann::ordered_json> Varnoth::FetchConfig(int cacheDuration) {
    // Holds the state that was current at entry until the coroutine ends, including across the
    // await.
    const std::shared_ptr<TirvelState> keep = Tirvel::CurrentState();
    const std::int64_t last = VarnothStorage::GetFetchTime();
    const std::int64_t elapsedMs = NowUnixMs() - last;
    // Age in whole seconds: 90500 ms gives 90, so a cacheDuration of 90 uses the stored document
    // and 89 sends a request. The clamp keeps the age within int, so the largest int as duration
    // always uses the store. A clock set back behind the last fetch gives a zero or negative age.
    const std::int64_t elapsed = std::clamp<std::int64_t>(elapsedMs / 1000, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max());
    if (cacheDuration >= elapsed) co_return StoredOrFail();

    const std::shared_ptr<VarnothApi> api = GetState().api;
    if (api) {
        try {
            nlohmann::ordered_json document = co_await api->FetchConfig();
            // Called only for its exceptions: a malformed document throws here, before the stored
            // one is overwritten.
            ReadDocument(document);
            VarnothStorage::SaveFetchCache(document);
            VarnothStorage::SaveFetchTime(NowUnixMs());
            co_return document;
        } catch (const engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            engine::Log::Error("Fetching the remote configuration failed: {}", e.what());
        }
    } else if (!Tirvel::IsInitialized()) {
        engine::Log::Error("Fetching the remote configuration failed: the SDK is not initialized");
    }
    co_return StoredOrFail();
}

engine::Task<std::shared_ptr<VarnothConfig>> Varnoth::Activate() {
    co_return co_await ActivateDocument(StoredOrFail());
}

engine::Task<std::shared_ptr<VarnothConfig>> Varnoth::ActivateDocument(nlohmann::ordered_json json) {
    const std::shared_ptr<TirvelState> keep = Tirvel::CurrentState();
    Document document = ReadDocument(json);
    document.conditions.ResolveConditions(document.parameters);
    // Saved decisions are loaded by Initialize; without them a user who already has a variant
    // would look undecided.
    if (!document.experiments.Experiments().empty() && !VarnothStorage::IsInitialized())
        throw std::runtime_error(
            "the configuration holds experiments, but Varnoth was not initialized (the SDK was not initialized)");
    const auto assignments = document.experiments.ResolveExperiments(document.parameters);
    if (!assignments.empty()) {
        const std::shared_ptr<VarnothApi> api = GetState().api;
        // Saving follows the report: if the report throws, no variant is saved, and a later launch
        // decides and reports again. The parameters already carry the variants, so these hold for
        // this activation either way.
        try {
            if (!api) throw std::runtime_error("no configuration service is set");
            co_await api->PushSelectedVariants(assignments);
            for (const auto& [experimentId, variantId] : assignments) VarnothStorage::SaveVariant(experimentId, variantId);
        } catch (const engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            engine::Log::Error("Reporting the new experiment variants failed: {}", e.what());
        }
    }
    co_return std::make_shared<VarnothConfig>(std::move(document.parameters));
}

}  // namespace TirvelSdk
