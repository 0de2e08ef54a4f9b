#pragma once
// Holds back the experience need rises earn while the cleaning scene is open; the manager hands it over
// once the scene has gone.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"

namespace Game::Services::Experience {
class PropertyChangeXPManager;
}

namespace Game::Care::Cleaning {

class CleaningXPManager final : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<Game::Services::Experience::PropertyChangeXPManager> _xpManager;
};

}  // namespace Game::Care::Cleaning
