#pragma once
// The water's sound: a copy of the scene's "showering" source plays while the shower head is held.
#include <memory>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"

namespace Game::Care::Washing {

class ShoweringManager;

class ShoweringSound final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr std::string_view kSourceId = "showering";

    // Without a template source the shower is silent.
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    engine::AudioSource* Instance() const { return _showeringSourceInstance.Get(); }

private:
    void HandleShoweringStart(engine::Vector3);
    void HandleShoweringEnd(engine::Vector3);

    std::shared_ptr<ShoweringManager> _showeringManager;
    engine::Ref<engine::AudioSource> _showeringSourceTemplate;
    engine::Ref<engine::AudioSource> _showeringSourceInstance;
    engine::Ref<engine::GameObject> _instanceObject;
    bool _listening = false;
};

}  // namespace Game::Care::Washing
