#pragma once
// The rinse of the washing scene: the "showering" sound source, the shower, its input processor, the
// manager that routes pointers to it (or to bubble popping), the need impact and the water sound. Made
// without a shower, it builds the generated one, hanging in view of the "WashingCamera".
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Care::Washing {

class ShowerView;

class ShoweringInstaller final : public engine::Installer {
public:
    static constexpr const char* kShowerClip = "audio/showerLoop.wav";

    ShoweringInstaller() = default;
    ShoweringInstaller(engine::Ref<ShowerView> shower, engine::Ref<engine::AudioSource> showeringSource)
        : _shower(std::move(shower)), _showeringSource(std::move(showeringSource)) {}

    void InstallBindings(engine::Container& container) override;

private:
    void BuildSceneContent(engine::Container& container);

    engine::Ref<ShowerView> _shower;
    engine::Ref<engine::AudioSource> _showeringSource;
};

}  // namespace Game::Care::Washing
