#pragma once
// Feeds the SquishingController's events to the SquishingSoundPlayer while the scene lives.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"

namespace Game::Care {

class SquishingController;
class SquishingSoundPlayer;

class SquishingSoundManager final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<SquishingController> _controller;
    std::shared_ptr<SquishingSoundPlayer> _player;
    bool _subscribed = false;
};

}  // namespace Game::Care
