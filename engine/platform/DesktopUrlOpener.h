#pragma once
// Records every link. Hands allowed ones to the browser (SDL_OpenURL) only when the "url.openInBrowser"
// setting is on, so tests and headless runs never start a browser.
#include <string>
#include <vector>

#include "engine/platform/IUrlOpener.h"

namespace engine {

class Settings;

class DesktopUrlOpener final : public IUrlOpener {
public:
    struct Request {
        std::string url;
        bool allowed = false;
        bool opened = false;
    };

    explicit DesktopUrlOpener(const Settings& settings);
    bool OpenUrl(std::string_view url) override;
    const std::vector<Request>& Requests() const { return requests_; }

private:
    bool openInBrowser_;
    std::vector<Request> requests_;
};

}  // namespace engine
