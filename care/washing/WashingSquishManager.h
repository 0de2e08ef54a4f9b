#pragma once
// Keeps the fingers off the pet's skin while it is being washed: the first soap sample stops squeezing,
// the end of the rinse allows it again, and so does the scene closing mid-wash.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"

namespace Game::Care {
class ManualSquishingManager;
}

namespace Game::Care::Washing {

class SoapingManager;
class ShoweringInputProcessor;

class WashingSquishManager final : public engine::IInitializable, public engine::IDisposable {
public:
    // Without a squeezing manager (no pet to squeeze) it does nothing.
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    bool IsSquishingStopped() const { return _squishingStopped; }

private:
    void HandleSoaping();
    void HandleShoweringFinished();

    std::shared_ptr<SoapingManager> _soapingManager;
    std::shared_ptr<ShoweringInputProcessor> _showeringInputProcessor;
    std::shared_ptr<ManualSquishingManager> _manualSquishingManager;
    bool _squishingStopped = false;
    bool _listening = false;
};

}  // namespace Game::Care::Washing
