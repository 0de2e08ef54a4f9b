#pragma once
#include <memory>

#include "engine/di/Context.h"

namespace engine {

// A scene's context: its container is a child of the given one, or of the project container.
class SceneContext : public Context {
public:
    explicit SceneContext(const std::shared_ptr<Container>& parent = nullptr);
};

}  // namespace engine
