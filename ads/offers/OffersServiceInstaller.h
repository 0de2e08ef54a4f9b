#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Offers {

// Binds the offers service to its interface, resolved from a sub-container of its own and made when the
// container starts.
class OffersServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Offers
