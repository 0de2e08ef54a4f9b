#pragma once
// `--open customization:<Type>` (that category's items screen), `chests` (the chests' list) and
// `chest:<id>` (one chest's screen), each over the main screen. The category and list openers register
// themselves; call RegisterChests once at start-up, before the flags are checked, for one opener per chest
// of the shipped set.
#include <filesystem>
#include <string>
#include <vector>

namespace UI::Root::ScreensNavigator::Screens::Customization {

class CustomizationScreensOpeners {
public:
    static constexpr const char* CHEST_PREFIX = "chest:";
    // The names registered; a chest set that cannot be read registers none (logged).
    static std::vector<std::string> RegisterChests(const std::filesystem::path& assetsDir);
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
