/*
 * Reads the shower's look and measurements from JSON, generates its meshes and assembles the scene
 * object from them. Load or FromJson yields a ready ShowerArt; PlaceFor then gives a mount
 * position for a camera, and Create builds mount, head, collider, water and hose there. Create
 * ends by handing the parts to ShowerView, which takes over their movement. Meshes and materials
 * are held by shared pointer, so repeated Create calls reuse them.
 */
#include "care/washing/ShowerArt.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "care/washing/ShowerView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "pet/art/PropArtFile.h"
#include "pet/art/PropMaterial.h"
#include "pet/art/PropMeshBuilder.h"

namespace Game::Care::Washing {

namespace {

using engine::Vector2;
using engine::Vector3;

// Used both for reading the material list and for building the meshes, so the two agree on the
// number of slots.
constexpr int kMaterialsCount = 3;
constexpr int kNozzles = 7;
// The head in its own space: the handle towards -y (up the hose as it hangs turned), the face at +y.
constexpr float kHandleLength = 1.7f;
constexpr float kFaceY = 0.4f;
// From the head's pivot to the top of its handle, in head units.
constexpr float kHeadClearance = 2.5f;

std::shared_ptr<engine::Mesh> BuildHead() {
    Art::PropMeshBuilder b;
    b.Tube({{0, -kHandleLength, 0}, {0, -0.2f, 0}}, 0.26f, 1);
    b.Torus(0.36f, 0.1f, 0, Art::At({0, -0.3f, 0}));
    b.Lathe({{0, -0.32f}, {0.34f, -0.32f}, {1.0f, 0.24f}, {1.08f, kFaceY - 0.06f}, {0, kFaceY}}, 28, 0);
    b.Ellipsoid({0.95f, 0.06f, 0.95f}, 1, Art::At({0, kFaceY, 0}));
    for (int i = 0; i < kNozzles; ++i) {
        // The first nozzle sits in the centre and the other six on a ring of radius 0.58. For i =
        // 1 the angle is about 0.9 rad, which puts it near x 0.36, z 0.45. All lie 0.05 beyond
        // kFaceY so that they stand out from the face.
        const float angle = 6.2831853f * static_cast<float>(i) / kNozzles;
        const Vector3 at = i == 0 ? Vector3{0, kFaceY + 0.05f, 0}
                                  : Vector3{0.58f * std::cos(angle), kFaceY + 0.05f, 0.58f * std::sin(angle)};
        b.Ellipsoid({0.11f, 0.04f, 0.11f}, 2, Art::At(at), 4, 8);
    }
    return b.Build("ShowerHead", kMaterialsCount);
}

std::shared_ptr<engine::Mesh> BuildMount() {
    Art::PropMeshBuilder b;
    b.Ellipsoid({0.55f, 0.3f, 0.55f}, 0);
    return b.Build("ShowerMount", kMaterialsCount);
}

engine::GameObject* Model(const char* name, engine::Transform* parent, const std::shared_ptr<engine::Mesh>& mesh,
                          const std::vector<std::shared_ptr<engine::Material>>& materials) {
    auto* model = engine::GameObject::Create(name, parent);
    model->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
    return model;
}

}  // namespace

std::shared_ptr<ShowerArt> ShowerArt::Load(const std::filesystem::path& assetsDir) {
    return Art::PropArtFile::Load(assetsDir / kAssetPath, &FromJson);
}

// Keys read with at() are required and throw when absent; headScale, sideShare and belowTop fall
// back to defaults. The size check runs before the meshes are built, so a bad file fails without
// generating anything.
std::shared_ptr<ShowerArt> ShowerArt::FromJson(const nlohmann::json& data) {
    auto art = std::make_shared<ShowerArt>();
    art->_materials = Art::PropArtFile::ReadMaterials(data.at("materials"), kMaterialsCount);
    art->_hoseColor = Art::PropMaterial::ReadColor(data.at("hoseColor"));
    art->_waterColor = Art::PropMaterial::ReadColor(data.at("waterColor"));
    art->_hoseWidth = data.at("hoseWidth").get<float>();
    art->_headScale = data.value("headScale", 1.0f);
    art->_hang = data.at("hang").get<float>();
    art->_sideShare = data.value("sideShare", 0.5f);
    art->_belowTop = data.value("belowTop", 0.3f);
    art->_fallbackPosition = Art::PropArtFile::ReadVector(data.at("fallbackPosition"), "fallbackPosition");
    if (art->_headScale <= 0 || art->_hang <= 0 || art->_hoseWidth <= 0)
        throw std::runtime_error("headScale, hang and hoseWidth must be above zero");
    art->_headMesh = BuildHead();
    art->_mountMesh = BuildMount();
    return art;
}

Vector3 ShowerArt::PlaceFor(const engine::Camera* camera) const {
    if (!camera) return _fallbackPosition;
    // Halfway between the camera and the pet, so it draws in front of the face.
    const float depth = camera->GetTransform()->GetPosition().Magnitude() * 0.5f;
    // sideShare runs from the centre of the view (0) to its right edge (1): 0.5 gives viewport x
    // 0.75. The y of 1 is the top edge.
    const engine::Vector3 top = camera->ViewportToWorldPoint({0.5f + 0.5f * _sideShare, 1, depth});
    // Lowered along the camera's own up, so the mount stays below the edge of the view even when
    // the camera is tilted.
    return top + camera->GetTransform()->Up() * -_belowTop;
}

ShowerView* ShowerArt::Create(Vector3 mountAt, engine::Transform* parent) const {
    auto* root = engine::GameObject::Create("Shower", parent);
    root->GetTransform()->SetPosition(mountAt);
    Model("Mount", root->GetTransform(), _mountMesh, _materials);

    auto* head = engine::GameObject::Create("ShowerHead", root->GetTransform());
    head->GetTransform()->SetLocalPosition({0, -_hang, 0});
    // The half turn makes the head's local +y, where the nozzle face is, point down. The mesh,
    // collider and jet below are all laid out in that turned space.
    head->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 180));
    // The children inherit this scale, so the collider and jet offsets are in head units and need
    // no scaling of their own.
    head->GetTransform()->SetLocalScale(Vector3::One() * _headScale);
    Model("Model", head->GetTransform(), _headMesh, _materials);
    auto* collider = head->AddComponent<engine::BoxCollider>();
    // Generous round the handle and face: a finger is fat next to the head.
    collider->SetCenter({0, -0.5f, 0});
    // Centre -0.5 and height 3 span y from -2 to 1, which takes in the handle's end at -1.7 and
    // the face at 0.4.
    collider->SetSize({2.8f, 3.0f, 2.4f});

    auto* jet = engine::GameObject::Create("Water", head->GetTransform());
    jet->GetTransform()->SetLocalPosition({0, kFaceY + 0.1f, 0});
    // Turns the jet's forward onto the head's up, so the water leaves through the face whichever
    // way the head is tilted.
    jet->GetTransform()->SetLocalRotation(engine::Quaternion::FromToRotation(Vector3::Forward(), Vector3::Up()));
    auto* water = jet->AddComponent<engine::ParticleSystem>();
    auto& main = water->Main();
    main.playOnAwake = false;
    main.loop = true;
    main.duration = 1;
    main.startLifetime = engine::MinMaxCurve(0.55f, 0.7f);
    main.startSpeed = engine::MinMaxCurve(11, 13);
    main.startSize = engine::MinMaxCurve(0.3f, 0.5f);
    main.startColor = engine::MinMaxGradient(_waterColor);
    main.gravityModifier = 0.6f;
    // In world space, drops already falling keep their path instead of swinging along with a
    // dragged head.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // At 260 a second and at most 0.7 s of life about 182 drops are alive at once, so the cap
    // leaves room and does not thin the jet.
    main.maxParticles = 400;
    water->Emission().rateOverTime = 260;
    water->Shape().shapeType = engine::ParticleSystemShapeType::Cone;
    water->Shape().radius = 0.7f;
    water->Shape().angle = 9;
    water->ColorOverLifetime().enabled = true;
    water->ColorOverLifetime().start = engine::Color::White();
    // Fades out as it falls; multiplies the start colour.
    engine::Color faded = engine::Color::White();
    faded.a = 0;
    water->ColorOverLifetime().end = faded;

    auto* hose = root->AddComponent<engine::LineRenderer>();
    // ShowerView writes the hose points as world positions, so the line must read them that way.
    hose->SetUseWorldSpace(true);
    hose->SetWidth(_hoseWidth, _hoseWidth);
    hose->SetColors(_hoseColor, _hoseColor);

    // SetUp reads the poses from the transforms, so it has to come after the root and head are
    // placed. With hang 6, belowTop 0.3 and scale 1 the rise passed is 6 + 0.3 + 2.5 = 8.8.
    auto* view = root->AddComponent<ShowerView>();
    // The head hangs below the top edge by the hose's length: the body rises past that to leave the view.
    view->SetUp(collider, water, hose, _hang + _belowTop + kHeadClearance * _headScale);
    return view;
}

}  // namespace Game::Care::Washing
