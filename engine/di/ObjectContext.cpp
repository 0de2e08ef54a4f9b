/*
 * Gives the context base a new child container of the given parent, and throws DiError when that
 * parent is null.
 */
#include "engine/di/ObjectContext.h"

namespace engine {
namespace {

std::shared_ptr<Container> ObjectContainer(const std::shared_ptr<Container>& parent) {
    if (!parent) throw DiError("an object context needs a parent container");
    return parent->CreateSubContainer();
}

}  // namespace

ObjectContext::ObjectContext(const std::shared_ptr<Container>& parent) : Context(ObjectContainer(parent)) {}

}  // namespace engine
