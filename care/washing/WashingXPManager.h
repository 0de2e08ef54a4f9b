#pragma once
// Holds back the experience need rises earn while the washing scene is open; the manager hands it over
// once the scene has gone.
#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"

namespace Game::Services::Experience {
class PropertyChangeXPManager;
}

namespace Game::Care::Washing {

class WashingXPManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

private:
    std::shared_ptr<Game::Services::Experience::PropertyChangeXPManager> _xpManager;
};

}  // namespace Game::Care::Washing
