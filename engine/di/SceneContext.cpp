/*
 * Chooses where a scene's container hangs: an explicit parent wins, otherwise the live project
 * context's container is used. With neither, construction throws before the context base is built.
 */
#include "engine/di/SceneContext.h"

#include "engine/di/ProjectContext.h"

namespace engine {
namespace {

std::shared_ptr<Container> SceneContainer(const std::shared_ptr<Container>& parent) {
    if (parent) return parent->CreateSubContainer();
    if (auto* project = ProjectContext::TryCurrent()) return project->GetContainer()->CreateSubContainer();
    throw DiError("a scene context needs a parent container or a live project context");
}

}  // namespace

SceneContext::SceneContext(const std::shared_ptr<Container>& parent) : Context(SceneContainer(parent)) {}

}  // namespace engine
