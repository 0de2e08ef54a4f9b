#pragma once
// Scenes by name. A scene is a builder function: it adds the scene's installers to its context and
// creates its objects. Registration is process-wide so that registration code can run before the App.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Container;
class GameObject;
class Scene;
class SceneContext;

struct SceneBuildContext {
    Scene& scene;
    SceneContext& context;
    Container& container;
};

using SceneBuilder = std::function<void(SceneBuildContext&)>;

class SceneRegistry {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    static const SceneBuilder* Find(const std::string& name);
    static std::vector<std::string> Names();
    static void Unregister(const std::string& name);  // for tests
};

}  // namespace engine
