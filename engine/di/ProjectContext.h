#pragma once
#include "engine/di/Context.h"

namespace engine {

// The root context: one per run, alive for the whole run. Scene contexts parent to its container.
class ProjectContext : public Context {
public:
    ProjectContext();
    ~ProjectContext() override;

    static ProjectContext* TryCurrent();
};

}  // namespace engine
