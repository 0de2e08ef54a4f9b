/*
 * Stores installer callbacks under a screen type or scene name and runs the matching ones when
 * that screen or scene is set up. Scene callbacks bind straight into the container they are given.
 * For a screen, a sub-container is created and filled first, then handed to a component on the
 * screen's object, which drives it from there.
 */
#include "foundation/app/tutorial/TutorialInstallers.h"

#include <exception>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Services::Tutorial {
namespace {

// Runs a screen's tutorial container for as long as the screen object lives: screen containers themselves
// have no lifecycle.
class TutorialContainerHost final : public engine::Component {
public:
    void Setup(std::shared_ptr<engine::Container> container) { _container = std::move(container); }
    void Start() override {
        if (!_container) return;
        try {
            _container->Start();
            // Set only after a successful start: a container that failed to start gets no ticks,
            // yet OnDestroy still disposes it.
            _started = true;
        } catch (const std::exception& e) {
            engine::Log::Error("a screen's tutorial failed to start: {}", e.what());
        }
    }
    void Update() override {
        if (_started) _container->Tick();
    }
    void LateUpdate() override {
        if (_started) _container->LateTick();
    }
    void OnDestroy() override {
        if (_container) _container->Dispose();
        _container.reset();
        _started = false;
    }

private:
    std::shared_ptr<engine::Container> _container;
    bool _started = false;
};

}  // namespace

void TutorialInstallers::AddForScreen(std::string screenTypeName, Installer installer) {
    // An empty function is turned away before operator[] can create an entry, so HasForScreen is
    // true only where there is something to run. Installers under one name run in the order they
    // were added.
    if (installer) _screens[std::move(screenTypeName)].push_back(std::move(installer));
}

void TutorialInstallers::AddForScene(std::string sceneName, Installer installer) {
    if (installer) _scenes[std::move(sceneName)].push_back(std::move(installer));
}

bool TutorialInstallers::HasForScreen(std::string_view screenTypeName) const {
    // The map has no transparent hash, so the view is copied into a string for the lookup.
    return _screens.contains(std::string(screenTypeName));
}

void TutorialInstallers::Run(const std::vector<Installer>& installers, std::string_view where,
                             engine::Container& container, engine::GameObject* root) {
    for (const Installer& install : installers) {
        try {
            // Nothing is rolled back on a throw: what the installer bound before it stays in the
            // container.
            install(container, root);
        } catch (const std::exception& e) {
            engine::Log::Error("a tutorial of {} failed to install: {}", where, e.what());
        }
    }
}

void TutorialInstallers::InstallForScene(std::string_view sceneName, engine::Container& sceneContainer) const {
    if (auto it = _scenes.find(std::string(sceneName)); it != _scenes.end())
        Run(it->second, sceneName, sceneContainer, nullptr);
}

void TutorialInstallers::InstallForScreen(std::string_view screenTypeName, engine::Container& screenContainer,
                                          engine::GameObject& screen) const {
    auto it = _screens.find(std::string(screenTypeName));
    if (it == _screens.end()) return;
    auto container = screenContainer.CreateSubContainer();
    Run(it->second, screenTypeName, *container, &screen);
    // The host is added after the installers have run, so their bindings are in place before it
    // can start the container.
    screen.AddComponent<TutorialContainerHost>()->Setup(std::move(container));
}

void TutorialInstallers::RunForScene(std::string_view sceneName, engine::Container& sceneContainer) {
    // Where no registry can be resolved, the scene is simply left without tutorials.
    if (auto registry = sceneContainer.TryResolve<TutorialInstallers>())
        registry->InstallForScene(sceneName, sceneContainer);
}

}  // namespace Services::Tutorial
