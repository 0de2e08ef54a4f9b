/*
 * Generates the tweezers' mesh from a few curve formulas and reads their materials, pose and
 * timings from JSON. ArmPoint is the single source of the shape: the arms, grips and hinge are
 * placed with it, and the closing blend shape inverts its height formula to find how far each
 * vertex must move. Create then builds the scene object around the shared mesh and hands its
 * renderer to the controller.
 */
#include "care/cleaning/TweezersArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "care/cleaning/CleaningToolController.h"
#include "care/cleaning/DirtLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "pet/art/PropArtFile.h"
#include "pet/art/PropMeshBuilder.h"

namespace Game::Care::Cleaning {

namespace {

using engine::Vector3;

constexpr float kHingeGap = 0.2f;
constexpr float kArmRadius = 0.19f;
constexpr float kGripRadius = 0.3f;
// The tips stand a little in front of the piece they hold, and the arms rise towards the player from
// there, so they stay clear of the face wherever the piece sits on it.
constexpr float kArmsZ = 0.7f;
constexpr float kTiltDegrees = 38.0f;
constexpr int kArmSamples = 10;
constexpr int kMaterialsCount = 2;
// A position along the arm, as t; the grip reaches 0.18 to each side, so it covers t from 0.18 to
// 0.54.
constexpr float kGripMiddle = 0.36f;

// Half the gap between the arms at t (0 the hinge, 1 the tips): they bow apart towards the tips.
float HalfGap(float t, float tipGap) { return kHingeGap + (tipGap - kHingeGap) * std::sqrt(t); }

// At t = 1 an arm ends at x = ±1, y = 0, z = 0.7; at t = 0 it is at x = ±0.2, y about -4.33, z
// about 4.09.
Vector3 ArmPoint(float side, float t) {
    const float back = TweezersArt::kLength * (1 - t);
    const float tilt = kTiltDegrees * engine::Mathf::Deg2Rad;
    return {side * HalfGap(t, TweezersArt::kOpenTipGap), -back * std::cos(tilt), kArmsZ + back * std::sin(tilt)};
}

std::vector<Vector3> Arm(float side, float from, float to) {
    std::vector<Vector3> path;
    // The end is included, so ten steps give eleven points.
    for (int i = 0; i <= kArmSamples; ++i)
        path.push_back(ArmPoint(side, from + (to - from) * static_cast<float>(i) / kArmSamples));
    return path;
}

std::shared_ptr<engine::Mesh> BuildMesh() {
    Art::PropMeshBuilder b;
    for (float side : {-1.0f, 1.0f}) {
        b.Tube(Arm(side, 0, 1), kArmRadius, 0);
        b.Tube(Arm(side, kGripMiddle - 0.18f, kGripMiddle + 0.18f), kGripRadius, 1);
    }
    b.Ellipsoid({0.5f, 0.42f, 0.32f}, 0, Art::At(ArmPoint(0, 0)));
    auto mesh = b.Build("Tweezers", kMaterialsCount);
    // Closing brings each arm in by the difference of the open and closed gaps at its height.
    std::vector<Vector3> deltas;
    deltas.reserve(mesh->GetVertices().size());
    for (const Vector3& v : mesh->GetVertices()) {
        // Solves ArmPoint's y for t. Tube surfaces and the hinge reach past the ends of the centre
        // line, so t is clamped; below 0 the square root would give NaN.
        const float t = std::clamp(1 + v.y / (TweezersArt::kLength * std::cos(kTiltDegrees * engine::Mathf::Deg2Rad)), 0.0f, 1.0f);
        // The sign of x is enough to tell the arms apart: their centre lines stay at least 0.2
        // from the middle and the radius is 0.19.
        const float side = v.x < 0 ? -1.0f : 1.0f;
        // The tips move in by 1 - 0.42 = 0.58, the hinge by 0; at t = 0.25 it is 0.6 - 0.31 =
        // 0.29.
        const float in = HalfGap(t, TweezersArt::kOpenTipGap) - HalfGap(t, TweezersArt::kClosedTipGap);
        deltas.push_back({-side * in, 0, 0});
    }
    mesh->AddBlendShapeFrame("Close", CleaningToolController::kClosed, std::move(deltas));
    return mesh;
}

}  // namespace

Vector3 TweezersArt::GripPoint(float side) { return ArmPoint(side, kGripMiddle); }

std::shared_ptr<TweezersArt> TweezersArt::Load(const std::filesystem::path& assetsDir) {
    return Art::PropArtFile::Load(assetsDir / kAssetPath, &FromJson);
}

std::shared_ptr<TweezersArt> TweezersArt::FromJson(const nlohmann::json& data) {
    auto art = std::make_shared<TweezersArt>();
    art->_materials = Art::PropArtFile::ReadMaterials(data.at("materials"), kMaterialsCount);
    art->_restPosition = Art::PropArtFile::ReadVector(data.at("restPosition"), "restPosition");
    art->_restRotation = engine::Quaternion::Euler(0, 0, data.at("restAngle").get<float>());
    // The two times are optional and fall back to the controller's defaults, while the keys read
    // with at() are required.
    art->_flightSeconds = data.value("flightSeconds", CleaningToolController::kDefaultFlightSeconds);
    art->_shapeSeconds = data.value("shapeSeconds", CleaningToolController::kDefaultShapeSeconds);
    // Zero is accepted; only negative times are refused.
    if (art->_flightSeconds < 0 || art->_shapeSeconds < 0) throw std::runtime_error("a negative animation time");
    art->_mesh = BuildMesh();
    return art;
}

CleaningToolController* TweezersArt::Create(engine::Transform* parent) const {
    auto* root = engine::GameObject::Create("Tweezers");
    if (parent) root->GetTransform()->SetParent(parent, false);
    root->GetTransform()->SetPosition(_restPosition);
    root->GetTransform()->SetRotation(_restRotation);
    auto* model = engine::GameObject::Create("Model", root->GetTransform());
    auto* renderer = model->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(_mesh);
    renderer->SetSharedMaterials(_materials);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    // The centre is at y = -2.35 and the height is 6.3, so the box runs from -5.5 to 0.8, a little
    // past the tips; in depth it covers 1.6 to 2.0.
    collider->SetCenter({0, -kLength * 0.5f + 0.4f, kColliderDepth});
    collider->SetSize({2.6f, kLength + 0.8f, 0.4f});
    // Done after the model is added, so the child gets the layer too.
    root->SetLayerRecursively(DirtLayer::Index());
    auto* controller = root->AddComponent<CleaningToolController>();
    controller->SetUp(renderer, _flightSeconds, _shapeSeconds);
    return controller;
}

}  // namespace Game::Care::Cleaning
