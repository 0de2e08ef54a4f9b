#pragma once
// The pet's generated body as loaded from assets/pet/ (tools/pet/make-pet writes it): meshes, bones,
// where the face parts sit, the key points' vertices, materials, and the soft body's bake.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pet/keypoints/UpdateableMeshBakedKeyPoints.h"
#include "engine/anim/AnimatorController.h"
#include "pet/updateablemesh/UpdateableMeshBakedConnections.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "pet/view/KeyPointType.h"

namespace Game::Care {

struct QuorbelineBody {
    struct Bone {
        std::string name;
        int parent = -1;
        engine::Vector3 position;  // at rest, in the pet's space
    };
    struct Part {
        std::string bone;
        engine::Vector3 position;  // relative to the bone at rest
        engine::Quaternion rotation;
    };
    struct KeyPoint {
        Game::Quorbeline::View::KeyPointType type;
        int vertex = 0;
    };

    static constexpr std::string_view kDescriptionPath = "pet/Quorbeline.json";
    static constexpr std::string_view kConnectionsPath = "pet/BodyConnections.json";
    static constexpr std::string_view kKeyPointsPath = "pet/BodyKeyPoints.json";
    static constexpr std::string_view kAnimatorPath = "animators/Quorbeline.json";
    static constexpr std::string_view kShaderName = "Quorbeline/Body";

    std::map<std::string, std::shared_ptr<engine::Mesh>> meshes;  // Body, Eye, Brow, Jaw, Blush
    std::vector<Bone> bones;
    std::map<std::string, Part> parts;  // EyeL, EyeR, BrowL, BrowR, Jaw, BlushL, BlushR
    std::vector<KeyPoint> keyPoints;
    std::map<std::string, std::shared_ptr<engine::Material>> materials;  // by part kind
    std::shared_ptr<const Game::Care::UpdateableMeshBakedConnections> connections;
    std::shared_ptr<const Game::Care::UpdateableMeshBakedKeyPoints> bakedKeyPoints;
    std::shared_ptr<const engine::AnimatorController> animator;

    // Throws (engine::JsonError, std::runtime_error) naming the file at fault.
    static std::shared_ptr<QuorbelineBody> Load(const std::filesystem::path& assetsDir);
    // The toon body shader with the dirt-mask slots; registered once.
    static void RegisterShader();
};

}  // namespace Game::Care
