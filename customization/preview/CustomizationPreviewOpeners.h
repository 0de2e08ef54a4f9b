#pragma once
// `--open preview:<itemId>`: one opener for each item of the shipped item set, which loads the customization
// scene under the loader with the pet trying that item on over what it wears. Call Register once at start-up,
// before the flags are checked.
#include <filesystem>
#include <string>
#include <vector>

namespace Game::Services::Customization {

class CustomizationPreviewOpeners {
public:
    static constexpr const char* PREFIX = "preview:";
    // The names registered; an item set that cannot be read registers none (logged).
    static std::vector<std::string> Register(const std::filesystem::path& assetsDir);
};

}  // namespace Game::Services::Customization
