/*
 * Builds the meshes of the fly and the dirt pieces in code and pairs them with materials read from
 * a JSON file. Load opens and parses the file, and FromJson turns it into one fly prefab and one
 * prefab per dirt type. The geometry, the material counts and the file must agree: each sub-mesh
 * number used while building needs its own material in the list. The prefab functions capture the
 * finished meshes and materials, so instances share them.
 */
#include "pet/visualizers/NeedPropsArt.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "pet/art/PropMaterial.h"
#include "pet/art/PropMeshBuilder.h"
#include "pet/visualizers/Dirt.h"
#include "pet/visualizers/Fly.h"

namespace Game::Quorbeline::Visualizers {

namespace {

using Art::At;
using Art::PropMeshBuilder;
using Art::PropPose;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

const Quaternion kFacing = Art::FacingPlayer();
// Clear of the skin, which curves away under the cheeks and chin.
constexpr float kLift = 0.35f;
// Both scales go on the child that holds the mesh, so the root and its collider stay unscaled.
constexpr float kDirtScale = 1.35f;
constexpr float kFlyScale = 1.7f;
constexpr float kDirtColliderRadius = 1.0f;
constexpr float kWingOpenDegrees = 60.0f;

// A disc of radius r and thickness h facing the player, its rim kept sharp.
void Disc(PropMeshBuilder& b, float r, float h, float z, int subMesh, int segments = 28) {
    // Each rim corner is listed twice to keep the edge sharp; the chocolate profiles do the same.
    b.Lathe({{0, -h / 2}, {r, -h / 2}, {r, -h / 2}, {r, h / 2}, {r, h / 2}, {0, h / 2}}, segments, subMesh,
            At({0, 0, z}, kFacing));
}

// Sub-mesh numbers used in a case must stay below DirtMaterialsCount for that type. The donut, for
// example, uses 0, 1 and 2 and has three materials.
std::shared_ptr<engine::Mesh> Build(DirtType type) {
    PropMeshBuilder b;
    switch (type) {
        case DirtType::Candy:
            b.Ellipsoid({0.62f, 0.46f, 0.4f}, 0, At({0, 0, kLift}));
            // One flared end per side, widening from 0.1 to 0.4 as it leaves the candy's body.
            for (float side : {-1.0f, 1.0f})
                b.Lathe({{0.1f, 0}, {0.3f, 0.42f}, {0.4f, 0.5f}, {0, 0.52f}}, 14, 1,
                        At({side * 0.5f, 0, kLift}, Quaternion::FromToRotation(Vector3::Up(), Vector3::Right() * side)));
            break;
        case DirtType::ChewingGum: {
            // Marks where the gum's vertices begin, so Crumple can start there. The round bubble
            // is added after the crumpling and stays smooth.
            const int from = b.VertexCount();
            b.Ellipsoid({0.85f, 0.7f, 0.28f}, 0, At({0, 0, kLift}), 12, 20);
            b.Crumple(from, {0, 0, kLift}, 0.08f, 17);
            b.Ellipsoid({0.42f, 0.42f, 0.42f}, 1, At({0.35f, 0.28f, kLift + 0.3f}));
            break;
        }
        case DirtType::Chocolate:
            // Only four segments, so the lathe makes a four-sided slab instead of a disc.
            b.Lathe({{0, -0.14f}, {1, -0.14f}, {1, -0.14f}, {1, 0.14f}, {1, 0.14f}, {0, 0.14f}}, 4, 0,
                    At({0, 0, kLift}, kFacing * Quaternion::AngleAxis(45, Vector3::Up()), {0.75f, 1, 0.95f}));
            for (float x : {-0.26f, 0.26f})
                for (float y : {-0.33f, 0.33f})
                    b.Lathe({{0, -0.08f}, {0.3f, -0.08f}, {0.3f, -0.08f}, {0.24f, 0.08f}, {0.24f, 0.08f}, {0, 0.08f}}, 4, 1,
                            At({x, y, kLift + 0.16f}, kFacing * Quaternion::AngleAxis(45, Vector3::Up()),
                               {0.7f, 1, 0.95f}));
            break;
        case DirtType::Donut:
            b.Torus(0.52f, 0.3f, 0, At({0, 0, kLift}, kFacing));
            // The second ring is slightly thinner and lies 0.1 further from the skin, so it covers
            // the front while the first still shows behind it.
            b.Torus(0.52f, 0.27f, 1, At({0, 0, kLift + 0.1f}, kFacing, {1, 0.75f, 1}));
            for (int i = 0; i < 7; ++i) {
                // Seven sprinkles spaced evenly round the ring, the first at 0.3 radians.
                const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / 7.0f + 0.3f;
                const Vector3 c{std::cos(a) * 0.52f, std::sin(a) * 0.52f, kLift + 0.36f};
                // Half a sprinkle's length. Tripling the angle tilts each one differently from its
                // neighbour.
                const Vector3 d{std::cos(a * 3) * 0.09f, std::sin(a * 3) * 0.09f, 0};
                b.Tube({c - d, c + d}, 0.035f, 2, 6);
            }
            break;
        case DirtType::Marmalade:
            b.Lathe({{0, 0}, {0.55f, 0}, {0.55f, 0}, {0.52f, 0.3f}, {0.36f, 0.55f}, {0.16f, 0.66f}, {0, 0.68f}}, 20, 0,
                    At({0, 0, kLift - 0.3f}, kFacing));
            break;
        case DirtType::Chips: {
            const int from = b.VertexCount();
            b.Ellipsoid({0.8f, 0.62f, 0.1f}, 0, At({0, 0, kLift}), 10, 20);
            b.Crumple(from, {0, 0, kLift}, 0.05f, 5);
            break;
        }
        case DirtType::Lolipop:
            // The stick starts at y = -0.3, inside the disc of radius 0.62, which hides its upper
            // end.
            b.Tube({{0, -0.3f, kLift}, {0, -1.5f, kLift}}, 0.07f, 1, 8);
            Disc(b, 0.62f, 0.22f, kLift, 0);
            b.Torus(0.3f, 0.07f, 2, At({0, 0, kLift + 0.12f}, kFacing, {1, 0.6f, 1}));
            b.Ellipsoid({0.1f, 0.1f, 0.06f}, 2, At({0, 0, kLift + 0.12f}));
            break;
        case DirtType::Money:
            Disc(b, 0.62f, 0.14f, kLift, 0);
            // The disc is 0.14 thick, so kLift + 0.07 is its front face and the ring stands half
            // out of it.
            b.Torus(0.45f, 0.045f, 1, At({0, 0, kLift + 0.07f}, kFacing, {1, 0.6f, 1}));
            b.Tube({{-0.12f, 0.2f, kLift + 0.09f}, {0.12f, 0.2f, kLift + 0.09f}, {0.12f, 0, kLift + 0.09f},
                    {-0.12f, 0, kLift + 0.09f}, {-0.12f, -0.2f, kLift + 0.09f}, {0.12f, -0.2f, kLift + 0.09f}},
                   0.04f, 1, 6);
            break;
        case DirtType::CreamCookie:
            // The outer discs are 0.18 thick and centred 0.16 away, so their inner faces lie 0.07
            // from the middle. The filling reaches 0.08, and the small overlap leaves no gap.
            Disc(b, 0.66f, 0.18f, kLift - 0.16f, 0);
            Disc(b, 0.6f, 0.16f, kLift, 1);
            Disc(b, 0.66f, 0.18f, kLift + 0.16f, 0);
            break;
        case DirtType::Paper: {
            const int from = b.VertexCount();
            b.Ellipsoid({0.68f, 0.62f, 0.55f}, 0, At({0, 0, kLift}), 9, 13);
            b.Crumple(from, {0, 0, kLift}, 0.13f, 9);
            break;
        }
        case DirtType::Sock:
            b.Tube({{-0.25f, 0.62f, kLift}, {-0.25f, 0.05f, kLift}, {-0.1f, -0.35f, kLift}, {0.45f, -0.45f, kLift}},
                   0.27f, 0, 10);
            // The cuff starts at y = 0.62, where the leg ends, and is wider, 0.3 against 0.27.
            b.Tube({{-0.25f, 0.85f, kLift}, {-0.25f, 0.62f, kLift}}, 0.3f, 1, 10);
            b.Ellipsoid({0.2f, 0.2f, 0.2f}, 1, At({0.5f, -0.45f, kLift}, Quaternion::Identity(), {1.3f, 1.5f, 1.4f}));
            break;
    }
    // The type's number indexes kDirtTypeNames, so the names must keep the order of the enum.
    return b.Build(std::string(kDirtTypeNames[static_cast<size_t>(type)]), NeedPropsArt::DirtMaterialsCount(type));
}

std::vector<std::shared_ptr<engine::Material>> ReadMaterials(const nlohmann::json& list, int count,
                                                             const std::string& what) {
    // The count must match exactly; a list that is too long is refused as well as one that is too
    // short.
    if (!list.is_array() || static_cast<int>(list.size()) != count)
        throw std::runtime_error(what + " needs " + std::to_string(count) + " materials");
    std::vector<std::shared_ptr<engine::Material>> out;
    for (const auto& m : list) out.push_back(Art::PropMaterial::Read(m));
    return out;
}

}  // namespace

// Must agree with the sub-mesh numbers used in Build. A new dirt type gets two materials unless it
// is listed here.
int NeedPropsArt::DirtMaterialsCount(DirtType type) {
    switch (type) {
        case DirtType::Marmalade:
        case DirtType::Chips:
        case DirtType::Paper:
            return 1;
        case DirtType::Donut:
        case DirtType::Lolipop:
            return 3;
        default:
            return 2;
    }
}

std::shared_ptr<engine::Mesh> NeedPropsArt::DirtMesh(DirtType type) { return Build(type); }

// Sub-mesh 0 is the body and head, 1 the eyes and 2 the wings, which is the order of the fly's
// materials in the file. The wings are modelled folded, and a blend shape holds the way to their
// open position.
std::shared_ptr<engine::Mesh> NeedPropsArt::FlyMesh() {
    PropMeshBuilder b;
    b.Ellipsoid({0.26f, 0.24f, 0.42f}, 0, At({0, 0, -0.1f}));
    b.Ellipsoid({0.2f, 0.19f, 0.19f}, 0, At({0, 0.02f, 0.38f}));
    for (float side : {-1.0f, 1.0f}) b.Ellipsoid({0.12f, 0.13f, 0.1f}, 1, At({side * 0.13f, 0.07f, 0.48f}));
    struct Wing {
        // Vertex range of one wing; to is one past the last.
        int from, to;
        float side;
    };
    std::vector<Wing> wings;
    const Vector3 hinge{0, 0.2f, 0.05f};
    for (float side : {-1.0f, 1.0f}) {
        const int from = b.VertexCount();
        // Folded back along the body at rest.
        b.Ellipsoid({0.16f, 0.015f, 0.42f}, 2,
                    At(hinge + Vector3{side * 0.12f, 0.04f, -0.36f}, Quaternion::AngleAxis(side * 12.0f, Vector3::Up())),
                    4, 12);
        wings.push_back({from, b.VertexCount(), side});
    }
    // The recorded ranges index the built mesh below, so they rely on Build keeping the vertices
    // in the order they were added.
    auto mesh = b.Build("Fly", 3);
    // One delta per vertex of the whole mesh; only those in the wing ranges are filled in.
    std::vector<Vector3> deltas(static_cast<size_t>(mesh->VertexCount()));
    const auto& vertices = mesh->GetVertices();
    for (const Wing& w : wings) {
        // Opening swings each wing up and out about the body's long axis.
        const Quaternion open = Quaternion::AngleAxis(-w.side * kWingOpenDegrees, Vector3::Forward());
        for (int i = w.from; i < w.to; ++i) {
            const Vector3 rest = vertices[static_cast<size_t>(i)];
            // Rotates the vertex about the hinge and stores the offset from rest. A point on the
            // hinge gets zero, and weight 50 moves a vertex half of its offset in a straight line,
            // not along the arc.
            deltas[static_cast<size_t>(i)] = hinge + open * (rest - hinge) - rest;
        }
    }
    mesh->AddBlendShapeFrame(std::string(kWingsBlendShape), 100, std::move(deltas));
    return mesh;
}

std::shared_ptr<NeedPropsArt> NeedPropsArt::Load(const std::filesystem::path& assetsDir) {
    const auto path = assetsDir / std::string(kAssetPath);
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    // Parse errors, absent keys and wrong material counts are all rethrown with the file's path in
    // front, so the message tells which file to correct.
    try {
        return FromJson(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

std::shared_ptr<NeedPropsArt> NeedPropsArt::FromJson(const nlohmann::json& data) {
    auto art = std::make_shared<NeedPropsArt>();
    const auto flyMesh = FlyMesh();
    const auto flyMaterials = ReadMaterials(data.at("fly"), 3, "the fly");
    art->_fly = engine::Prefab{"Fly", [flyMesh, flyMaterials](engine::Transform* parent) {
                                   auto* root = engine::GameObject::Create("Fly", parent);
                                   auto* holder = engine::GameObject::Create("Mesh", root->GetTransform());
                                   // Scaling the child leaves the root's scale alone, and the root
                                   // is what the Fly component moves.
                                   holder->GetTransform()->SetLocalScale(Vector3::One() * kFlyScale);
                                   auto* renderer = holder->AddComponent<engine::SkinnedMeshRenderer>();
                                   renderer->SetSharedMesh(flyMesh);
                                   renderer->SetSharedMaterials(flyMaterials);
                                   root->AddComponent<Visualizers::Fly>()->SetSkinnedMeshRenderer(renderer);
                                   return root;
                               }};
    const auto& dirt = data.at("dirt");
    // Goes through every dirt type, so an entry absent from the file makes the whole load fail
    // here, not later when a piece is spawned. The list follows the order of the enum.
    for (int i = 0; i < kDirtTypesCount; ++i) {
        const auto type = static_cast<DirtType>(i);
        const std::string name(kDirtTypeNames[static_cast<size_t>(i)]);
        const auto mesh = Build(type);
        const auto materials = ReadMaterials(dirt.at(name), DirtMaterialsCount(type), name);
        art->_dirt.push_back({type, engine::Prefab{"Dirt" + name, [type, name, mesh, materials](engine::Transform* parent) {
                                                      auto* root = engine::GameObject::Create("Dirt" + name, parent);
                                                      auto* holder = engine::GameObject::Create("Mesh", root->GetTransform());
                                                      holder->GetTransform()->SetLocalScale(Vector3::One() * kDirtScale);
                                                      holder->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
                                                      holder->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
                                                          materials);
                                                      auto* rb = root->AddComponent<engine::Rigidbody>();
                                                      auto* collider = root->AddComponent<engine::SphereCollider>();
                                                      collider->SetRadius(kDirtColliderRadius);
                                                      // The collider sits on the unscaled root, so the
                                                      // mesh's lift has to be scaled by hand: 0.35 * 1.35
                                                      // = 0.4725 puts the sphere's centre at the middle of
                                                      // the drawn piece.
                                                      collider->SetCenter({0, 0, kLift * kDirtScale});
                                                      root->AddComponent<Visualizers::Dirt>()->SetUp(holder->GetTransform(), type, rb);
                                                      return root;
                                                  }}});
    }
    return art;
}

}  // namespace Game::Quorbeline::Visualizers
