/*
 * Keeps one process-wide table from scene name to builder, which callers fill before scenes are
 * loaded by name.
 */
#include "engine/scenes/SceneRegistry.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
// Built on first use, so static initializers elsewhere can register scenes too.
std::map<std::string, SceneBuilder>& Builders() {
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}
}  // namespace

// A repeated name replaces the earlier builder.
void SceneRegistry::Register(const std::string& name, SceneBuilder builder) { Builders()[name] = std::move(builder); }

bool SceneRegistry::IsRegistered(const std::string& name) { return Builders().count(name) != 0; }

// The pointer survives changes to other names but dangles once this name is unregistered.
const SceneBuilder* SceneRegistry::Find(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

// Sorted by name, the map's own order.
std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, b] : Builders()) out.push_back(name);
    return out;
}

void SceneRegistry::Unregister(const std::string& name) { Builders().erase(name); }

}  // namespace engine
