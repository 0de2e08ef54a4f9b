#pragma once
// Case changes of item names, per character of UTF-8 text (never per byte): localized names are not ASCII.
// Latin, Greek and Cyrillic letters change case; other characters and malformed bytes are kept as they are.
#include <string>
#include <string_view>

namespace Game::Quorbeline::View::Customization::Configs {

class CustomizationNames {
public:
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    // The first character of every word upper case; words are split at single spaces and empty words kept.
    static std::string CapitalizeWords(std::string_view text);
};

}  // namespace Game::Quorbeline::View::Customization::Configs
