#pragma once
// Per key-point vertex, its position and normal deltas at every frame of every blend shape of the body,
// in the mesh's blend-shape order, so a point follows the face without blending the whole mesh.
#include <memory>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"

namespace Game::Care {

struct VertexBlendData {
    int framesCount = 0;
    std::vector<engine::Vector3> vertexFrames;
    std::vector<engine::Vector3> normalFrames;
};

struct VertexBlends {
    int vertexIndex = 0;
    std::vector<VertexBlendData> data;

    void SetData(int index, int blendsCount) {
        vertexIndex = index;
        data.assign(static_cast<std::size_t>(blendsCount), VertexBlendData{});
    }
};

class UpdateableMeshBakedKeyPoints {
public:
    UpdateableMeshBakedKeyPoints() = default;
    // The map points into the list.
    UpdateableMeshBakedKeyPoints(const UpdateableMeshBakedKeyPoints&) = delete;
    UpdateableMeshBakedKeyPoints& operator=(const UpdateableMeshBakedKeyPoints&) = delete;

    std::vector<VertexBlends> verticesBlends;

    // The first entry of each vertex, built on first use.
    const std::unordered_map<int, const VertexBlends*>& BlendsMap() const;

    nlohmann::json ToJson() const;
    // Throws engine::JsonError naming the fault.
    static std::shared_ptr<UpdateableMeshBakedKeyPoints> FromJson(const nlohmann::json& j);

private:
    mutable std::unordered_map<int, const VertexBlends*> _blendsMap;
    mutable bool _blendsMapBuilt = false;
};

}  // namespace Game::Care
