#pragma once

namespace Services::Localization {

// Applies phrase overrides from the remote configuration; there are none to apply yet.
class LocalizationParserService final {
public:
    void Bootstrap();
};

}  // namespace Services::Localization
