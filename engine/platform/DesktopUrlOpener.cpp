/*
 * Decides which links may leave the game and records each attempt. OpenUrl asks IsAllowed, which
 * checks the scheme and then the rest of the link; a refused link is logged and recorded, and an
 * allowed one is passed to SDL only when the browser setting is on.
 */
#include "engine/platform/DesktopUrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Settings.h"

namespace engine {
namespace {

std::string LowerScheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

}  // namespace

bool IUrlOpener::IsAllowed(std::string_view url) {
    const std::string scheme = LowerScheme(url);
    const bool mail = scheme == "mailto";
    const bool knownScheme = mail || scheme == "https" || scheme == "market" || scheme == "itms-apps";
    if (!knownScheme) return false;
    const std::string_view rest = url.substr(scheme.size() + 1);
    // Control characters and spaces could smuggle a second command to the OS's URL handler.
    const bool clean = std::none_of(
        rest.begin(), rest.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
    if (!clean) return false;
    // A mail link names an address: someone@host, nothing before the @ that could read as an option.
    if (mail) {
        // The query is cut off first, so an @ found only after the ? does not count as an address.
        const std::string_view address = rest.substr(0, rest.find('?'));
        const auto at = address.find('@');
        return at != std::string_view::npos && at > 0 && at + 1 < address.size() && !address.starts_with("-") &&
               !rest.starts_with("//");
    }
    return rest.starts_with("//") && rest.size() > 2;
}

DesktopUrlOpener::DesktopUrlOpener(const Settings& settings)
    : openInBrowser_(settings.GetBool("url.openInBrowser")) {}

bool DesktopUrlOpener::OpenUrl(std::string_view url) {
    Request r{std::string(url), IsAllowed(url), false};
    if (!r.allowed) {
        const std::string scheme = LowerScheme(url);
        // At most 16 characters of the scheme reach the log; the full link is kept only in
        // requests_.
        Log::Warning("refused to open a link with scheme \"{}\"; only https, store and mail links are allowed",
                     scheme.size() <= 16 ? scheme : scheme.substr(0, 16));
        requests_.push_back(std::move(r));
        return false;
    }
    if (openInBrowser_) {
        r.opened = SDL_OpenURL(r.url.c_str()) == 0;
        if (!r.opened) Log::Warning("the OS could not open a link: {}", SDL_GetError());
    }
    requests_.push_back(r);
    // With the browser off, an allowed link reports success although opened stays false.
    return !openInBrowser_ || r.opened;
}

}  // namespace engine
