#pragma once
// Applies the phrase overrides of the remote configuration at start-up: "_phrasesOverrideA" first, then
// "_phrasesOverrideB", so the second wins where both set a phrase's text for one language.
#include <memory>
#include <string_view>

#include "engine/di/Injector.h"

namespace engine {
class ILocalization;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Services::Localization {

class LocalizationParserService final {
public:
    LocalizationParserService() = default;
    LocalizationParserService(std::shared_ptr<RemoteConfig::IRemoteConfigService> remoteConfig,
                              std::shared_ptr<engine::ILocalization> localization);

    void Inject(engine::Injector& in);

    // A list that cannot be read (null, empty text, not a JSON list, a malformed phrase) logs its error
    // and is skipped; "[]" is simply nothing to apply.
    void Bootstrap();

private:
    void Apply(std::string_view key, std::string_view errorText);

    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::ILocalization> _localization;
};

}  // namespace Services::Localization
