#pragma once
// Tiles built at run time come from their template through a child container of their creator, into which
// the creator binds the tile's data (a struct, as a shared pointer bound by value would read as the item's
// own binding) and the loader of its pictures. The tile keeps the container and disposes of it with itself.
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

// None, logged, when the template makes no TTile at its root; `own` receives the tile's container.
template <class TTile, class TBindings, class TSprites>
TTile* InstantiateTile(const engine::Prefab& itemTemplate, engine::Transform* parent, engine::Container& container,
                       TBindings bindings, std::shared_ptr<TSprites> sprites, std::shared_ptr<engine::Container>& own,
                       const char* owner) {
    std::shared_ptr<engine::Container> child = container.CreateSubContainer();
    child->BindValue(std::move(bindings));
    if (sprites) child->template Bind<TSprites>().FromInstance(std::move(sprites));
    engine::InstantiateOptions options;
    options.parent = parent;
    engine::GameObject* root = engine::InstantiatePrefab(*child, itemTemplate, options);
    auto* tile = root ? root->GetComponent<TTile>() : nullptr;
    if (!tile) {
        engine::Log::Error("{}: the template \"{}\" made no tile", owner, itemTemplate.name);
        if (root) engine::GameObject::Destroy(root);
        child->Dispose();
        return nullptr;
    }
    own = std::move(child);
    return tile;
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
