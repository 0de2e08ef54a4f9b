/*
 * Reads each override list from the remote configuration as JSON text and writes its phrases into
 * the localization component. Bootstrap handles the two lists one after the other, and Apply
 * catches errors per list, so a failure in the first does not keep the second from being applied.
 */
#include "foundation/app/localization/LocalizationParserService.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/ILocalization.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "contracts/sdk/config/data/SerializablePhrase.h"

namespace Services::Localization {
namespace {

using Configs::RemoteConfig::Data::Localization::SerializablePhrase;

std::vector<SerializablePhrase> ReadPhrases(const std::string& text) {
    std::string reason;
    const auto json = engine::Json::TryParse(text, &reason);
    if (!json) throw std::runtime_error("not JSON: " + reason);
    if (!json->is_array()) throw std::runtime_error("not a list of phrases");
    // The whole list is converted before any phrase is applied, so one malformed phrase drops its
    // entire list and leaves no part of it behind.
    return json->get<std::vector<SerializablePhrase>>();
}

}  // namespace

LocalizationParserService::LocalizationParserService(
    std::shared_ptr<RemoteConfig::IRemoteConfigService> remoteConfig, std::shared_ptr<engine::ILocalization> localization)
    : _remoteConfigService(std::move(remoteConfig)), _localization(std::move(localization)) {}

void LocalizationParserService::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    // Optional: a missing component becomes an error only when there are phrases to apply.
    in.TryResolve(_localization);
}

void LocalizationParserService::Bootstrap() {
    engine::Log::Info("Bootstrap called for LOCALIZATION");
    Apply("_phrasesOverrideA", "Unable to parse low priority localization entities");
    Apply("_phrasesOverrideB", "Unable to parse high priority localization entities");
}

void LocalizationParserService::Apply(std::string_view key, std::string_view errorText) {
    try {
        const std::vector<SerializablePhrase> phrases = ReadPhrases(_remoteConfigService->GetValue(key).StringValue());
        // Checked before the component, so an empty list logs nothing even without one.
        if (phrases.empty()) return;
        if (!_localization) throw std::runtime_error("there is no localization component");
        for (const auto& phrase : phrases) {
            // Existing keys are kept, and only the languages listed in the phrase get new text.
            if (!_localization->HasKey(phrase.Key)) _localization->AddKey(phrase.Key);
            for (const auto& entry : phrase.Entries) _localization->SetText(phrase.Key, entry.Language, entry.Text);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("{}: {}", errorText, e.what());
    }
}

}  // namespace Services::Localization
