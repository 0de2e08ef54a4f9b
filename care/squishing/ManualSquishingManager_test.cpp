#include "care/squishing/ManualSquishingManager.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/di/Container.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/instance/testing/PetTestRig.h"
#include "pet/statemachine/states/BodyInteractionState.h"
#include "pet/statemachine/states/IdleState.h"

namespace Game::Care {
namespace {

using Services::Input::InputPointer;

class FakeInput final : public Services::Input::IInputService {
public:
    void AddPointerDownListener(PointerListener l) override { down.push_back(l); }
    void RemovePointerDownListener(const PointerListener&) override { down.clear(); }
    void AddPointerMoveListener(PointerListener) override {}
    void RemovePointerMoveListener(const PointerListener&) override {}
    void AddPointerUpListener(PointerListener l) override { up.push_back(l); }
    void RemovePointerUpListener(const PointerListener&) override { up.clear(); }
    void Down(int id, engine::Vector3 at) {
        for (auto& l : std::vector(down)) l(InputPointer(at, {}, id));
    }
    void Up(int id, engine::Vector3 at) {
        for (auto& l : std::vector(up)) l(InputPointer(at, {}, id));
    }
    std::vector<PointerListener> down, up;
};

// The pet's body is a ball here; the camera looks at it from +z.
TEST(ManualSquishingManagerTest, EachTouchOnTheBodyBeginsOnceAndEndsOnce) {
    engine::testing::TestApp t;
    t.app().Extension<engine::TaskScheduler>();
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, 40});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);

    auto* pet = engine::GameObject::Create("Quorbeline");
    pet->AddComponent<engine::Animator>()->SetController(
        engine::AnimatorController::Parse(Game::Quorbeline::Testing::kParametersOnlyGraph));
    auto* view = pet->AddComponent<Game::Quorbeline::View::QuorbelineView>();
    auto* body = engine::GameObject::Create("Body", pet->GetTransform());
    auto* collider = body->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(engine::MeshGenerator::Icosphere(5, 2));
    view->SetMeshCollider(collider);

    auto input = std::make_shared<FakeInput>();
    auto container = std::make_shared<engine::Container>();
    container->Install<engine::SignalBusInstaller>();
    container->Bind<Services::Input::IInputService>().FromInstance(input);
    container->Bind<engine::Camera>().FromWeak(engine::Ref<engine::Camera>(camera).Weak()).WithId("GameplayCamera");
    container->Install(Game::Quorbeline::QuorbelineInstaller(view, nullptr));
    container->Start();
    auto instance = container->Resolve<Game::Quorbeline::QuorbelineInstance>();
    auto* squishing = body->AddComponent<ManualSquishingManager>();
    container->InjectInto(*squishing);
    squishing->StartSquishing();
    using Game::Quorbeline::StateMachine::States::BodyInteractionState;
    using Game::Quorbeline::StateMachine::States::IdleState;
    const auto touches = [&]() -> int {
        auto* busy = dynamic_cast<BodyInteractionState*>(instance->StateMachine()->CurrentState().get());
        return busy ? busy->InteractionsCount() : -1;
    };
    const engine::Vector3 onBody = camera->WorldToScreenPoint({0, 0, 0});
    const engine::Vector3 beside = camera->WorldToScreenPoint({8, 8, 0});

    input->Down(3, beside);
    input->Up(3, beside);
    EXPECT_EQ(touches(), -1) << "a touch beside the body sends nothing";
    input->Down(0, onBody);
    EXPECT_EQ(touches(), 1);
    input->Down(1, onBody);
    input->Down(1, onBody);  // the same finger again
    EXPECT_EQ(touches(), 2);
    input->Up(0, onBody);
    input->Up(0, onBody);  // one end per touch
    EXPECT_EQ(touches(), 1);
    input->Down(4, beside);
    input->Up(4, beside);
    EXPECT_EQ(touches(), 1) << "the end of a touch that missed the body is not one of its touches";
    input->Up(1, beside);
    EXPECT_EQ(touches(), 0);
    EXPECT_EQ(squishing->HeldPointers(), 0);
    container->Dispose();
}

}  // namespace
}  // namespace Game::Care
