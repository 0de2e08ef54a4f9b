#pragma once
// First-run tutorials sit above every screen and scene they teach, so the composition root registers their
// installers here, by the screen's type name or the scene's name; the screens' instance managers and the
// scene builders run them. A scene's tutorials bind into the scene's container before it starts. A screen's
// get a container of their own under the screen's, started, ticked and torn down with the screen object.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Container;
class GameObject;
}  // namespace engine

namespace Services::Tutorial {

class TutorialInstallers {
public:
    // `root` is the screen's object; null for a scene.
    using Installer = std::function<void(engine::Container& container, engine::GameObject* root)>;

    void AddForScreen(std::string screenTypeName, Installer installer);
    void AddForScene(std::string sceneName, Installer installer);
    bool HasForScreen(std::string_view screenTypeName) const;

    // A failing installer is logged; the scene or screen goes on without that tutorial.
    void InstallForScene(std::string_view sceneName, engine::Container& sceneContainer) const;
    void InstallForScreen(std::string_view screenTypeName, engine::Container& screenContainer,
                          engine::GameObject& screen) const;

    // For scene builders: the registry the container reaches, if any, runs for the scene.
    static void RunForScene(std::string_view sceneName, engine::Container& sceneContainer);

private:
    static void Run(const std::vector<Installer>& installers, std::string_view where, engine::Container& container,
                    engine::GameObject* root);

    std::unordered_map<std::string, std::vector<Installer>> _screens;
    std::unordered_map<std::string, std::vector<Installer>> _scenes;
};

}  // namespace Services::Tutorial
