#pragma once
// The soft body's baked neighbourhood: per vertex a fixed block of connection slots, the vertices that
// share its place (uv seam duplicates) and how fixed it is.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"

namespace Game::Care {

struct VertexConnection {
    std::uint8_t isSetted = 0;
    int vertexIndex = 0;
    float distance = 0;
    engine::Vector3 offset;  // neighbour's rest position minus this vertex's
};

struct JoinedVertices {
    std::vector<int> vertices;
};

struct UpdateableMeshBakedConnections {
    int chunkSize = 0;
    std::vector<VertexConnection> data;  // vertex v's slots: v * chunkSize .. v * chunkSize + chunkSize - 1
    std::vector<JoinedVertices> joinedVertices;
    std::vector<float> verticesStaticity;

    int VertexCount() const { return static_cast<int>(verticesStaticity.size()); }

    nlohmann::json ToJson() const;
    // Throws engine::JsonError naming what is wrong (sizes that disagree, indices out of range).
    static std::shared_ptr<UpdateableMeshBakedConnections> FromJson(const nlohmann::json& j);
};

}  // namespace Game::Care
