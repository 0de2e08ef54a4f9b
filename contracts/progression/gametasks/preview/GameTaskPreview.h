#pragma once
// The picture of a task in the lists that show it, made from the preview table's template.
#include "engine/core/Component.h"
#include "contracts/progression/gametasks/tasks/GameTask.h"

namespace engine {
class Transform;
}

namespace Game::GameTasks::Preview {

class GameTaskPreview : public engine::Component {
public:
    virtual void Fill(const GameTask& task, engine::Transform* parent) = 0;
};

}  // namespace Game::GameTasks::Preview
