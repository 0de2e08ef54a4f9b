/*
 * Tracks the live project context in one file-local pointer: the constructor claims it, a second
 * claim throws, and the owner's destructor clears it.
 */
#include "engine/di/ProjectContext.h"

namespace engine {
namespace {

ProjectContext* current = nullptr;

}  // namespace

ProjectContext::ProjectContext() : Context(std::make_shared<Container>()) {
    if (current) throw DiError("a project context already exists; there is one per run");
    current = this;
}

ProjectContext::~ProjectContext() {
    if (current == this) current = nullptr;
}

ProjectContext* ProjectContext::TryCurrent() {
    return current;
}

}  // namespace engine
