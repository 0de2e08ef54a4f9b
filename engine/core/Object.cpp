/*
 * Gives each object the next id, counting from 1 in construction order.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 0;
}

Object::Object() : instanceId_(++nextInstanceId) {}

}  // namespace engine
