#pragma once
// The pet's procedural body: a squat, uv-mapped blob with a mouth (a lip ring round a cavity darkened by
// vertex colour), face blend shapes, three bones, separate eyes, brows, jaw and blush, the soft body's
// baked connections and the key points' blend frames. Everything is a pure function of the constants
// in BodyGenerator.cpp, so a build writes the same files every time.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "pet/keypoints/UpdateableMeshBakedKeyPoints.h"
#include "pet/updateablemesh/UpdateableMeshBakedConnections.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace PetTools {

struct GeneratedBody {
    nlohmann::json description;  // meshes (as MeshJson writes them), bones, parts, key points, materials
    std::shared_ptr<Game::Care::UpdateableMeshBakedConnections> connections;
    std::shared_ptr<Game::Care::UpdateableMeshBakedKeyPoints> keyPoints;
    std::shared_ptr<engine::Texture2D> eyeTexture;
    std::shared_ptr<engine::Texture2D> blushTexture;
};

GeneratedBody GenerateBody();

// What make-pet ships of it: assets/pet/Quorbeline.json, the description without its meshes, naming the
// binary assets/pet/QuorbelineBody.bin by its checksum; and that file, holding the meshes and the bake
// exactly as their JSON forms read back (numbers to 1e-5), so that either form gives the same body.
struct ShippedBody {
    nlohmann::json description;
    std::string bodyFile;
};
ShippedBody Ship(const GeneratedBody& body);
// assets/animators/Quorbeline.json
nlohmann::json GenerateAnimatorGraph();
// assets/animators/SnakeSegment.json and SnakeBox.json, the snake game's companions and box
nlohmann::json GenerateSnakeSegmentGraph();
nlohmann::json GenerateSnakeBoxGraph();
// The dancers' graph (the music-and-dance game): triggers Walk, Jump, Dance, DanceAlt and Happy move the
// whole rig, since the dancers have no soft body or face to play.
nlohmann::json GenerateDancerGraph();

}  // namespace PetTools
