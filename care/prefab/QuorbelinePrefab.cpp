/*
 * Builds the pet's object tree in code from a loaded QuorbelineBody. BuildFigure makes the part
 * that can stand alone: bones, skinned body, face parts and an animator still without a
 * controller. Build then adds what makes it a living pet: collider, soft mesh, key points, view,
 * customization and gaze, and sets the controller last. Create wraps Build in a prefab, so each
 * instance gets its own objects while meshes, materials and the bake are shared. The order of
 * Figure::parts is a contract between BuildFigure and Build, which picks parts by index.
 */
#include "care/prefab/QuorbelinePrefab.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "care/prefab/SurfaceRider.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "pet/customization/CustomizationMaterialColorComponent.h"
#include "pet/customization/CustomizationSetup.h"
#include "pet/customization/visualizers/BodyMaterialVisualizer.h"
#include "pet/customization/visualizers/BrowsPrefabsRigVisualizer.h"
#include "pet/customization/visualizers/BrowsPrefabsVisualizer.h"
#include "pet/customization/visualizers/ChinPrefabVisualizer.h"
#include "pet/customization/visualizers/EyesMaterialVisualizer.h"
#include "pet/customization/visualizers/HatPrefabVisualizer.h"
#include "pet/customization/visualizers/NosePrefabVisualizer.h"
#include "pet/customization/visualizers/TeethPrefabsVisualizer.h"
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
    // The lookups use at, so a part, bone, mesh or material that the body lacks throws
    // std::out_of_range instead of giving a part with pieces missing.
    const auto& part = body.parts.at(name);
    GameObject* pivot = GameObject::Create(name, bones.at(part.bone));
    pivot->GetTransform()->SetLocalPosition(part.position);
    pivot->GetTransform()->SetLocalRotation(part.rotation);
    Transform* parent = pivot->GetTransform();
    // Each name becomes a child of the one before: {"Lift", "Tilt"} under BrowL gives
    // BrowL/Lift/Tilt/Mesh. With an empty list Mesh hangs directly on the pivot.
    for (const auto& b : between) parent = GameObject::Create(b, parent)->GetTransform();
    GameObject* holder = GameObject::Create("Mesh", parent);
    engine::Renderer* renderer = nullptr;
    // A skinned renderer holds its mesh itself, while a plain one draws the mesh of a MeshFilter
    // on the same object. Both end in the same pointer, so the material is set once below.
    if (skinned) {
        auto* r = holder->AddComponent<engine::SkinnedMeshRenderer>();
        r->SetSharedMesh(body.meshes.at(mesh));
        renderer = r;
    } else {
        holder->AddComponent<engine::MeshFilter>()->SetSharedMesh(body.meshes.at(mesh));
        renderer = holder->AddComponent<engine::MeshRenderer>();
    }
    renderer->SetSharedMaterial(body.materials.at(material));
    // Callers get the pivot, not the object with the renderer, and search below it for that.
    return pivot;
}

// Where worn items sit, relative to the head at rest: the hat on the crown, the nose between the eyes
// and the mouth, the chin under the mouth; brows and teeth follow their face parts.
const engine::Vector3 kHatPoint{0, 4.3f, 0.4f};
const engine::Vector3 kNosePoint{0, -1.9f, 7.3f};
const engine::Vector3 kChinPoint{0, -4.6f, 6.1f};
// Unlike the three points above, these two are offsets from the jaw part, not from the head.
const engine::Vector3 kTopJawPoint{0, 0.6f, 0.7f};
const engine::Vector3 kBottomJawPoint{0, -0.35f, 0.6f};

Transform* Point(const std::string& name, Transform* parent, engine::Vector3 position = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(position);
    return go->GetTransform();
}

// The deepest object of a face part: its renderer's holder's parent, which its animations move.
Transform* Animated(GameObject* part) {
    // Follows first children until the next one is called "Mesh": BrowL ends at Tilt, Jaw at
    // itself. Mesh therefore has to stay the first child, and objects hung here later come after
    // it.
    Transform* t = part->GetTransform();
    while (t->GetChildCount() > 0 && t->GetChild(0)->GetGameObject()->GetName() != "Mesh") t = t->GetChild(0);
    return t;
}

engine::Renderer* PartRenderer(GameObject* part) { return part->GetComponentInChildren<engine::Renderer>(true); }

Game::Quorbeline::View::Customization::CustomizationSetup* AddCustomization(GameObject* root, Transform* head,
                                                                            GameObject* eyeL, GameObject* eyeR,
                                                                            GameObject* browL, GameObject* browR,
                                                                            GameObject* jaw) {
    namespace Visualizers = Game::Quorbeline::View::Customization::Visualizers;
    GameObject* go = GameObject::Create("Customization", root->GetTransform());
    auto* setup = go->AddComponent<Game::Quorbeline::View::Customization::CustomizationSetup>();

    auto* bodyColour = go->AddComponent<Visualizers::BodyMaterialVisualizer>();
    bodyColour->SetBrowRenderers(PartRenderer(browL), PartRenderer(browR));
    auto* eyes = go->AddComponent<Visualizers::EyesMaterialVisualizer>();
    eyes->AddEyeRenderer(PartRenderer(eyeL));
    eyes->AddEyeRenderer(PartRenderer(eyeR));
    auto* brows = go->AddComponent<Visualizers::BrowsPrefabsVisualizer>();
    // One point per brow, shared by both brow visualizers. It hangs on the deepest pivot, so worn
    // brows lift and tilt with the built-in ones.
    Transform* browPointL = Point("BrowPoint", Animated(browL));
    Transform* browPointR = Point("BrowPoint", Animated(browR));
    // The built-in brow renderers go along because worn brows replace them: they are switched off
    // while others are worn.
    brows->SetPoints(browPointL, browPointR, PartRenderer(browL), PartRenderer(browR));
    auto* browsRig = go->AddComponent<Visualizers::BrowsPrefabsRigVisualizer>();
    browsRig->SetPoints(browPointL, browPointR);
    auto* hat = go->AddComponent<Visualizers::HatPrefabVisualizer>();
    hat->SetTargetTransform(Point("HatPoint", head, kHatPoint));
    hat->SetExternal(true);
    hat->SetAppearAnimated(true);
    auto* nose = go->AddComponent<Visualizers::NosePrefabVisualizer>();
    nose->SetTargetTransform(Point("NosePoint", head, kNosePoint));
    nose->SetExternal(true);
    nose->SetAppearAnimated(true);
    auto* chin = go->AddComponent<Visualizers::ChinPrefabVisualizer>();
    chin->SetTargetTransform(Point("ChinPoint", head, kChinPoint));
    chin->SetAppearAnimated(true);
    // The mouth stays under worn teeth: it is the pet's expression, not a jaw of its own.
    auto* teeth = go->AddComponent<Visualizers::TeethPrefabsVisualizer>();
    // Both calls to Animated give the jaw's pivot, whichever runs first, because the points are
    // added behind its Mesh child.
    teeth->SetPoints(Point("TopJawPoint", Animated(jaw), kTopJawPoint), Point("BottomJawPoint", Animated(jaw), kBottomJawPoint),
                     nullptr, nullptr);
    // The list type is spelled out because the pointers have different types and the compiler
    // could not deduce a common one. A new visualizer has to be listed here to reach the setup.
    for (Visualizers::BaseCustomizationVisualizer* v :
         std::initializer_list<Visualizers::BaseCustomizationVisualizer*>{bodyColour, eyes, brows, browsRig, hat, nose, chin, teeth})
        setup->AddVisualizer(v);
    // Colours what is listed in it (copies of the pet in the mini-games) like the body.
    go->AddComponent<Game::Quorbeline::View::Customization::CustomizationMaterialColorComponent>();
    return setup;
}

}  // namespace

// Without a bodyMaterial the figure wears the body's own material. A caller that passes one
// changes only the body, not the face parts.
QuorbelinePrefab::Figure QuorbelinePrefab::BuildFigure(const QuorbelineBody& body, Transform* parent,
                                                       std::shared_ptr<engine::Material> bodyMaterial) {
    Figure f;
    f.root = GameObject::Create("Quorbeline", parent);
    f.animator = f.root->AddComponent<engine::Animator>();

    GameObject* rig = GameObject::Create("Rig", f.root->GetTransform());
    std::vector<Transform*> boneList;
    for (const auto& bone : body.bones) {
        // A bone's parent is looked up among the bones made so far, so parents must come before
        // their children in the list; otherwise at throws. A negative index hangs the bone on Rig:
        // parents -1, 0, 1 make a chain of three.
        Transform* boneParent = bone.parent >= 0 ? boneList.at(bone.parent) : rig->GetTransform();
        GameObject* go = GameObject::Create(bone.name, boneParent);
        go->GetTransform()->SetPosition(bone.position);
        f.bones[bone.name] = go->GetTransform();
        // Kept in the file's order because skin weights refer to bones by index. The map beside it
        // is sorted by name and serves lookups only.
        boneList.push_back(go->GetTransform());
    }

    GameObject* bodyObject = GameObject::Create("Body", f.root->GetTransform());
    f.body = bodyObject->AddComponent<engine::SkinnedMeshRenderer>();
    f.body->SetSharedMesh(body.meshes.at("Body"));
    f.body->SetBones(boneList);
    // The skeleton's top bone has to come first in the list, and the list must not be empty.
    f.body->SetRootBone(boneList.front());
    f.body->SetSharedMaterial(bodyMaterial ? std::move(bodyMaterial) : body.materials.at("Body"));
    // Build reads this list by position: eyes at 0 and 1, brows at 2 and 3, the jaw at 4. New
    // parts belong at the end. It comes after the bones because each part is hung on one by name.
    f.parts = {AddPart(body, f.bones, "EyeL", {}, "Eye", "Eye", true),
               AddPart(body, f.bones, "EyeR", {}, "Eye", "Eye", true),
               AddPart(body, f.bones, "BrowL", {"Lift", "Tilt"}, "Brow", "Brow", false),
               AddPart(body, f.bones, "BrowR", {"Lift", "Tilt"}, "Brow", "Brow", false),
               AddPart(body, f.bones, "Jaw", {}, "Jaw", "Jaw", false),
               AddPart(body, f.bones, "BlushL", {}, "Blush", "Blush", false),
               AddPart(body, f.bones, "BlushR", {}, "Blush", "Blush", false)};
    return f;
}

namespace {

GameObject* Build(const std::shared_ptr<const QuorbelineBody>& body, Transform* parent) {
    QuorbelinePrefab::Figure figure = QuorbelinePrefab::BuildFigure(*body, parent);
    GameObject* root = figure.root;
    auto* animator = figure.animator;
    const auto& bones = figure.bones;
    auto* renderer = figure.body;
    GameObject* bodyObject = renderer->GetGameObject();
    auto* collider = bodyObject->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(body->meshes.at("Body"));
    auto* mesh = bodyObject->AddComponent<UpdateableMesh>();
    // The bake is handed over before PreInitialize, and the face parts and key points are given
    // the mesh only after both.
    mesh->SetBakedConnections(body->connections);
    mesh->PreInitialize();

    GameObject* eyeL = figure.parts[0];
    GameObject* eyeR = figure.parts[1];
    GameObject* browL = figure.parts[2];
    GameObject* browR = figure.parts[3];
    GameObject* jaw = figure.parts[4];
    // The face rides the soft skin, so a pulled cheek takes its eye and blush along.
    for (GameObject* part : figure.parts) part->AddComponent<SurfaceRider>()->Ride(mesh);

    GameObject* points = GameObject::Create("KeyPoints", root->GetTransform());
    std::vector<Game::Quorbeline::View::KeyPointDefinition> definitions;
    for (const auto& k : body->keyPoints) {
        // The name carries the type's number, so a type with value 3 gives "KeyPoint3".
        GameObject* go = GameObject::Create("KeyPoint" + std::to_string(static_cast<int>(k.type)), points->GetTransform());
        auto* point = go->AddComponent<UpdateableMeshKeyPoint>();
        // The index counts the vertices of the Body mesh, so a key point is only good for the mesh
        // it was chosen on.
        point->AttachToVertex(k.vertex);
        point->Follow(mesh, renderer, body->bakedKeyPoints);
        definitions.push_back({k.type, point});
    }

    auto* view = root->AddComponent<Game::Quorbeline::View::QuorbelineView>();
    view->SetRenderer(renderer);
    view->SetMeshCollider(collider);
    view->SetUpdateableMesh(mesh);
    view->SetKeyPointDefinitions(std::move(definitions));

    // Comes after BuildFigure because it hangs its points on the head bone and inside the brow and
    // jaw parts. A body without a bone called "Head" throws here.
    view->SetCustomization(AddCustomization(root, bones.at("Head"), eyeL, eyeR, browL, browR, jaw));

    auto* look = root->AddComponent<Game::UserTarget::QuorbelineLookAtRig>();
    look->SetHead(bones.at("Head"));
    // The gaze gets the eyes' pivots, the same objects that carry a SurfaceRider, so both work on
    // one transform.
    look->AddEye(eyeL->GetTransform());
    look->AddEye(eyeR->GetTransform());

    // Set once the whole tree stands, so the objects that the animations move are already there.
    animator->SetController(body->animator);
    // Each bite of the meal; the chewing sound listens here.
    animator->AddEventHandler("ChewingStart", std::function<void()>([] {}));
    return root;
}

}  // namespace

// The lambda holds its own share of the body, so the body lives as long as the prefab does, even
// if the caller lets go of it.
engine::Prefab QuorbelinePrefab::Create(std::shared_ptr<const QuorbelineBody> body) {
    return engine::Prefab{"Quorbeline", [body](Transform* parent) { return Build(body, parent); }};
}

}  // namespace Game::Care
