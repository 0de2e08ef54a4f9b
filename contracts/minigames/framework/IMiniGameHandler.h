#pragma once
#include <memory>

namespace Game::Services::MiniGames {

// The common base of the mini-game handler interfaces, so that one registration call can offer an object
// under every handler interface it implements. Handler interfaces derive from it virtually.
//
// Each handler carries a lifetime token that dies with it, so that a registry holding it weakly skips a
// handler destroyed without being removed instead of calling into freed memory.
class IMiniGameHandler {
public:
    IMiniGameHandler() = default;
    IMiniGameHandler(const IMiniGameHandler&) {}
    IMiniGameHandler& operator=(const IMiniGameHandler&) { return *this; }
    virtual ~IMiniGameHandler() = default;

    std::weak_ptr<const void> HandlerLifetime() const { return _lifetime; }

private:
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

}  // namespace Game::Services::MiniGames
