#pragma once
// A component on a navigator's layout object that binds the navigator under its id. The navigator lives in
// a container of its own, a child of the one installed into, made eagerly when that container starts;
// the layout object's transform is bound there (screens are built under it), then whatever the derived
// installer binds.
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/DiError.h"
#include "engine/di/Installer.h"

namespace Navigation {

template <class TNavigator, class TScreen>
class BaseNavigatorInstaller : public engine::Component, public engine::Installer {
public:
    const std::string& GetNavigatorId() const { return _navigatorId; }

    void InstallBindings(engine::Container& container) override {
        engine::Transform* layout = GetTransform();
        if (!layout)
            throw engine::DiError(fmt::format(
                "the installer of navigator \"{}\" must be a component of its layout object", _navigatorId));
        engine::Ref<BaseNavigatorInstaller> self(this);
        std::weak_ptr<engine::Transform> root = engine::Ref<engine::Transform>(layout).Weak();
        const std::string id = _navigatorId;
        container.Bind<TNavigator>()
            .WithId(_navigatorId)
            .FromSubContainerResolve([self, root, id](engine::Container& sub) {
                if (!self)
                    throw engine::DiError(fmt::format(
                        "the installer of navigator \"{}\" was destroyed before the navigator was made", id));
                sub.Bind<engine::Transform>().FromWeak(root).AsSingle();
                self->InstallNavigatorBindings(sub);
            })
            .AsSingle()
            .NonLazy();
    }

protected:
    explicit BaseNavigatorInstaller(std::string navigatorId) : _navigatorId(std::move(navigatorId)) {}

    // The navigator (single), the template list for the instances manager only, and the manager (single).
    virtual void InstallNavigatorBindings(engine::Container& sub) = 0;

private:
    std::string _navigatorId;
};

}  // namespace Navigation
