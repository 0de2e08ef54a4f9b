#pragma once
// The pet for tests: a stepped App, a view whose animator knows the pet's parameters (and nothing
// else), and the instance bound by its installer in a container of its own. Frame() steps the App and
// ticks the instance, as the scene's container does.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline::Testing {

inline constexpr const char* kParametersOnlyGraph = R"({
  "parameters": [
    {"name": "Start", "type": "Trigger"}, {"name": "Reset", "type": "Trigger"},
    {"name": "EatingStart", "type": "Trigger"}, {"name": "EatingStop", "type": "Trigger"},
    {"name": "Sleep", "type": "Trigger"}, {"name": "WakeUp", "type": "Trigger"},
    {"name": "ListeningStart", "type": "Trigger"}, {"name": "ListeningStop", "type": "Trigger"},
    {"name": "Yawning", "type": "Trigger"},
    {"name": "IsSleeping", "type": "Bool"}, {"name": "RandomSeed", "type": "Float"},
    {"name": "Happy", "type": "Float"}, {"name": "Sad", "type": "Float"}, {"name": "Hungry", "type": "Float"},
    {"name": "Tiered", "type": "Float"}, {"name": "OpenMouth", "type": "Float"}, {"name": "CloseMouth", "type": "Float"}
  ],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]
})";

class PetTestRig {
public:
    explicit PetTestRig(std::shared_ptr<const engine::AnimatorController> graph = nullptr) {
        t.app().Extension<engine::TaskScheduler>();
        auto* go = engine::GameObject::Create("Quorbeline");
        animator = go->AddComponent<engine::Animator>();
        animator->SetController(graph ? graph : engine::AnimatorController::Parse(kParametersOnlyGraph));
        view = go->AddComponent<View::QuorbelineView>();
        container = std::make_shared<engine::Container>();
        container->Install<engine::SignalBusInstaller>();
        container->Install(QuorbelineInstaller(view, nullptr));
        container->Start();
        instance = container->Resolve<QuorbelineInstance>();
    }
    ~PetTestRig() { container->Dispose(); }

    StateMachine::StateMachine& Machine() { return *instance->StateMachine(); }
    void Frame(float dt = 1.0f / 60.0f) {
        t.Frame(dt);
        instance->Tick();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Clears the triggers so that a test sees only what comes next.
    void ClearTriggers() {
        for (const char* name : {"Start", "Reset", "EatingStart", "EatingStop", "Sleep", "WakeUp", "ListeningStart",
                                 "ListeningStop"})
            animator->ResetTrigger(name);
    }
    bool Trigger(const char* name) const { return animator->GetBool(name); }

    engine::testing::TestApp t;
    engine::Animator* animator = nullptr;
    engine::Ref<View::QuorbelineView> view;
    std::shared_ptr<engine::Container> container;
    std::shared_ptr<QuorbelineInstance> instance;
};

}  // namespace Game::Quorbeline::Testing
