#include "care/prefab/QuorbelinePrefab.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "care/keypoints/UpdateableMeshKeyPoint.h"
#include "care/prefab/SurfaceRider.h"
#include "care/squishing/ManualSquishingManager.h"
#include "care/updateablemesh/UpdateableMesh.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "pet/usertarget/QuorbelineLookAtRig.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Care {

namespace {

using engine::GameObject;
using engine::Transform;

// A part's pivot on its bone, and below it the renderer's object ("Mesh"), with extra pivots between for
// what different face layers animate separately.
GameObject* AddPart(const QuorbelineBody& body, const std::map<std::string, Transform*>& bones, const std::string& name,
                    const std::vector<std::string>& between, const std::string& mesh, const std::string& material,
                    bool skinned) {
    const auto& part = body.parts.at(name);
    GameObject* pivot = GameObject::Create(name, bones.at(part.bone));
    pivot->GetTransform()->SetLocalPosition(part.position);
    pivot->GetTransform()->SetLocalRotation(part.rotation);
    Transform* parent = pivot->GetTransform();
    for (const auto& b : between) parent = GameObject::Create(b, parent)->GetTransform();
    GameObject* holder = GameObject::Create("Mesh", parent);
    engine::Renderer* renderer = nullptr;
    if (skinned) {
        auto* r = holder->AddComponent<engine::SkinnedMeshRenderer>();
        r->SetSharedMesh(body.meshes.at(mesh));
        renderer = r;
    } else {
        holder->AddComponent<engine::MeshFilter>()->SetSharedMesh(body.meshes.at(mesh));
        renderer = holder->AddComponent<engine::MeshRenderer>();
    }
    renderer->SetSharedMaterial(body.materials.at(material));
    return pivot;
}

GameObject* Build(const std::shared_ptr<const QuorbelineBody>& body, Transform* parent) {
    GameObject* root = GameObject::Create("Quorbeline", parent);
    auto* animator = root->AddComponent<engine::Animator>();

    GameObject* rig = GameObject::Create("Rig", root->GetTransform());
    std::map<std::string, Transform*> bones;
    std::vector<Transform*> boneList;
    for (const auto& bone : body->bones) {
        Transform* boneParent = bone.parent >= 0 ? boneList.at(bone.parent) : rig->GetTransform();
        GameObject* go = GameObject::Create(bone.name, boneParent);
        go->GetTransform()->SetPosition(bone.position);
        bones[bone.name] = go->GetTransform();
        boneList.push_back(go->GetTransform());
    }

    GameObject* bodyObject = GameObject::Create("Body", root->GetTransform());
    auto* renderer = bodyObject->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(body->meshes.at("Body"));
    renderer->SetBones(boneList);
    renderer->SetRootBone(boneList.front());
    renderer->SetSharedMaterial(body->materials.at("Body"));
    auto* collider = bodyObject->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(body->meshes.at("Body"));
    auto* mesh = bodyObject->AddComponent<UpdateableMesh>();
    mesh->SetBakedConnections(body->connections);
    mesh->PreInitialize();
    bodyObject->AddComponent<ManualSquishingManager>();

    GameObject* eyeL = AddPart(*body, bones, "EyeL", {}, "Eye", "Eye", true);
    GameObject* eyeR = AddPart(*body, bones, "EyeR", {}, "Eye", "Eye", true);
    std::vector<GameObject*> faceParts{eyeL, eyeR};
    faceParts.push_back(AddPart(*body, bones, "BrowL", {"Lift", "Tilt"}, "Brow", "Brow", false));
    faceParts.push_back(AddPart(*body, bones, "BrowR", {"Lift", "Tilt"}, "Brow", "Brow", false));
    faceParts.push_back(AddPart(*body, bones, "Jaw", {}, "Jaw", "Jaw", false));
    faceParts.push_back(AddPart(*body, bones, "BlushL", {}, "Blush", "Blush", false));
    faceParts.push_back(AddPart(*body, bones, "BlushR", {}, "Blush", "Blush", false));
    // The face rides the soft skin, so a pulled cheek takes its eye and blush along.
    for (GameObject* part : faceParts) part->AddComponent<SurfaceRider>()->Ride(mesh);

    GameObject* points = GameObject::Create("KeyPoints", root->GetTransform());
    std::vector<Game::Quorbeline::View::KeyPointDefinition> definitions;
    for (const auto& k : body->keyPoints) {
        GameObject* go = GameObject::Create("KeyPoint" + std::to_string(static_cast<int>(k.type)), points->GetTransform());
        auto* point = go->AddComponent<UpdateableMeshKeyPoint>();
        point->AttachToVertex(k.vertex);
        point->Follow(mesh, renderer, body->bakedKeyPoints);
        definitions.push_back({k.type, point});
    }

    auto* view = root->AddComponent<Game::Quorbeline::View::QuorbelineView>();
    view->SetRenderer(renderer);
    view->SetMeshCollider(collider);
    view->SetUpdateableMesh(mesh);
    view->SetKeyPointDefinitions(std::move(definitions));

    auto* look = root->AddComponent<Game::UserTarget::QuorbelineLookAtRig>();
    look->SetHead(bones.at("Head"));
    look->AddEye(eyeL->GetTransform());
    look->AddEye(eyeR->GetTransform());

    animator->SetController(body->animator);
    // Each bite of the meal; the chewing sound listens here.
    animator->AddEventHandler("ChewingStart", std::function<void()>([] {}));
    return root;
}

}  // namespace

engine::Prefab QuorbelinePrefab::Create(std::shared_ptr<const QuorbelineBody> body) {
    return engine::Prefab{"Quorbeline", [body](Transform* parent) { return Build(body, parent); }};
}

}  // namespace Game::Care
