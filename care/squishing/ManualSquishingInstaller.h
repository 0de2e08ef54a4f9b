#pragma once
// Fingers squeeze the pet in this scene: the manager, the raycaster (with its plane distance and grab size
// in a sub-container of its own) and, as chosen, the need impact, analytics and the pet's refusals. The
// scene must also make the body squishable (SquishingInstaller or SquishingRotatableInstaller, bound
// before this one).
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Care {

struct ManualSquishingSettings {
    // How far in front of the body's origin the fingers drag, along its forward.
    float planeDistance = 7;
    // Rings of neighbours grabbed round the touched vertex.
    int verticesGroupSize = 1;
    bool propertiesImpact = true;
    bool analytics = true;
    bool restriction = true;
};

class ManualSquishingInstaller final : public engine::Installer {
public:
    explicit ManualSquishingInstaller(ManualSquishingSettings settings = {}) : _settings(settings) {}

    void InstallBindings(engine::Container& container) override;

private:
    ManualSquishingSettings _settings;
};

}  // namespace Game::Care
