/*
 * Binds the event system on the installer's own object, and can build such an object for a scene.
 */
#include "foundation/bootstrap/scene/EventSystemInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiError.h"
#include "engine/ui/EventSystem.h"

namespace Services::Bootstrap {

void EventSystemInstaller::InstallBindings(engine::Container& container) {
    auto* eventSystem = GetComponent<engine::EventSystem>();
    if (!eventSystem)
        throw engine::DiError("EventSystemInstaller: the installer's object has no event system");
    container.Bind<engine::EventSystem>().FromWeak(engine::Ref<engine::EventSystem>(eventSystem).Weak());
}

void EventSystemInstaller::CreateIn(engine::Container& scene) {
    engine::GameObject* go = engine::GameObject::Create("EventSystem");
    // Added before the installer is installed, because InstallBindings looks for it on the same
    // object and throws without it.
    go->AddComponent<engine::EventSystem>();
    scene.Install(*go->AddComponent<EventSystemInstaller>());
}

}  // namespace Services::Bootstrap
