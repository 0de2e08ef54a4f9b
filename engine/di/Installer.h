#pragma once

namespace engine {

class Container;

// Binds a group of services. Installers are injected before InstallBindings, so they may read services that
// earlier installers or parent containers bound.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
