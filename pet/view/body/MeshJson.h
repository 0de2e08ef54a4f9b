#pragma once
// Meshes as JSON, for the generated pet body under assets/pet/: flat number lists, blend-shape frames
// kept sparse (only the vertices a frame moves), numbers rounded to 1e-5 so the files are stable.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/render/Mesh.h"

namespace Game::Quorbeline::View::Body {

struct MeshJson {
    static nlohmann::json Write(const engine::Mesh& mesh);
    // Throws engine::JsonError naming the fault (lengths that disagree, indices out of range).
    static std::shared_ptr<engine::Mesh> Read(const nlohmann::json& j);
    static double Round(double value);
};

}  // namespace Game::Quorbeline::View::Body
