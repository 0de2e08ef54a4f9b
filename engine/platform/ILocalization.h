#pragma once
// Phrase tables per language. A missing key reads as the key itself, so the text still shows something.
// Tokens: "{0}", "{1}" take positional arguments, "{name}" named ones; "{0:00}" zero-pads an integer;
// "{{" and "}}" are literal braces; a token with no argument stays as written.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.h"

namespace engine {

using LocalizationTokens = std::map<std::string, std::string, std::less<>>;

class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual std::string CurrentLanguage() const = 0;
    // Raises OnLanguageChanged when the language changes.
    virtual void SetCurrentLanguage(std::string language) = 0;
    virtual std::string Get(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    // A key that exists before it has text in any language.
    virtual void AddKey(std::string key) = 0;
    virtual void SetText(std::string key, std::string language, std::string text) = 0;

    std::string Get(std::string_view key, const std::vector<std::string>& arguments) const {
        return ReplaceTokens(Get(key), arguments);
    }
    std::string Get(std::string_view key, const LocalizationTokens& named) const {
        return ReplaceTokens(Get(key), {}, named);
    }
    static std::string ReplaceTokens(std::string_view text, const std::vector<std::string>& arguments,
                                     const LocalizationTokens& named = {});

    Callbacks<> OnLanguageChanged;
};

}  // namespace engine
