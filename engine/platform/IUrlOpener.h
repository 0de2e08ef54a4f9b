#pragma once
// Opens web pages, store pages and mail to an address outside the game. Only https, store and mailto
// links are allowed.
#include <string_view>

namespace engine {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the link is refused (any other scheme) or could not be handed to the OS.
    virtual bool OpenUrl(std::string_view url) = 0;
    static bool IsAllowed(std::string_view url);
};

}  // namespace engine
