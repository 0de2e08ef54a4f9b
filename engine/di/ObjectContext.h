#pragma once
#include <memory>

#include "engine/di/Context.h"

namespace engine {

// A context for one object (a created view or game piece) under a given container.
class ObjectContext : public Context {
public:
    explicit ObjectContext(const std::shared_ptr<Container>& parent);
};

}  // namespace engine
