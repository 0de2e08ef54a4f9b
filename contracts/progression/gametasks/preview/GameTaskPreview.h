#pragma once
// The picture of a task in the lists that show it, made from the preview table's template.
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Game::GameTasks::Preview {

class GameTaskPreview : public engine::Component {
public:
    // Whether this template shows the task.
    virtual bool IsMatching(const GameTask& task) const = 0;
    virtual void Fill(const GameTask& task, engine::Transform* parent) = 0;
};

}  // namespace Game::GameTasks::Preview
