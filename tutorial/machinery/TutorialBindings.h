#pragma once
// How a tutorial's installer hands its manager the scene objects the manager works on.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

namespace Game::Tutorial {

// `object` for the manager T alone, under `id` when one is given; nothing without an object.
template <class T, class O>
void BindFor(engine::Container& container, O* object, std::string_view id = {}) {
    if (!object) return;
    auto binder = container.Bind<O>().FromWeak(engine::Ref<O>(object).Weak());
    if (!id.empty()) binder.WithId(std::string(id));
    binder.template WhenInjectedInto<T>();
}

// Where a screen's hand goes: its safe area, clear of the notch, or the screen itself.
inline engine::Transform* HandParent(engine::Component& screen) {
    engine::Transform* safe = screen.GetTransform()->Find("SafeArea");
    return safe ? safe : screen.GetTransform();
}

}  // namespace Game::Tutorial
