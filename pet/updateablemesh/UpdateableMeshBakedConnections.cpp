/*
 * Turns the baked connections into JSON and back. The vertex count is not stored on its own: it is
 * the length of verticesStaticity, and FromJson measures the other arrays against it. What
 * FromJson returns is consistent in itself, while the match with a particular mesh is checked by
 * UpdateableMesh.
 */
#include "pet/updateablemesh/UpdateableMeshBakedConnections.h"

#include <cmath>
#include <string>

#include "engine/data/JsonError.h"

namespace Game::Care {

namespace {

// Written to 1e-5, so the baked file stays small and stable.
double Round(float x) {
    // For example 0.123456 becomes 12345.6, then 12346, then 0.12346.
    const double r = std::round(static_cast<double>(x) * 1e5) / 1e5;
    // A tiny negative such as -0.000001 rounds to -0.0, which equals 0 and is replaced so that no
    // minus sign reaches the file.
    return r == 0 ? 0.0 : r;
}

nlohmann::json Vec(const engine::Vector3& v) { return nlohmann::json::array({Round(v.x), Round(v.y), Round(v.z)}); }

// where names the slot in the message. An element that is not a number throws the JSON library's
// own exception, which FromJson converts.
engine::Vector3 ReadVec(const nlohmann::json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 3) throw engine::JsonError(where + ": expected three numbers");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

}  // namespace

// Slots are written as [isSetted, vertexIndex, distance, [offset]], compact for a mesh of thousands.
nlohmann::json UpdateableMeshBakedConnections::ToJson() const {
    nlohmann::json slots = nlohmann::json::array();
    // The order of members must match the indices FromJson reads, s[0] to s[3].
    for (const auto& c : data) slots.push_back({c.isSetted, c.vertexIndex, Round(c.distance), Vec(c.offset)});
    nlohmann::json joined = nlohmann::json::array();
    // A vertex without duplicates still writes an empty list, so that position in the array
    // remains the vertex index.
    for (const auto& j : joinedVertices) joined.push_back(j.vertices);
    nlohmann::json staticity = nlohmann::json::array();
    for (float x : verticesStaticity) staticity.push_back(Round(x));
    return {{"chunkSize", chunkSize}, {"data", slots}, {"joinedVertices", joined},
            {"verticesStaticity", staticity}};
}

std::shared_ptr<UpdateableMeshBakedConnections> UpdateableMeshBakedConnections::FromJson(const nlohmann::json& j) {
    auto out = std::make_shared<UpdateableMeshBakedConnections>();
    try {
        out->chunkSize = j.at("chunkSize").get<int>();
        // Read before the slots and joins, because VertexCount is this array's size and both are
        // checked against it.
        out->verticesStaticity = j.at("verticesStaticity").get<std::vector<float>>();
        const int count = out->VertexCount();
        // Must precede the size check, where a negative value would turn into a huge unsigned one.
        if (out->chunkSize <= 0) throw engine::JsonError("chunkSize: must be positive");
        const auto& slots = j.at("data");
        // Three vertices with a chunkSize of 4 need exactly 12 slots.
        if (!slots.is_array() || slots.size() != static_cast<std::size_t>(count) * out->chunkSize)
            throw engine::JsonError("data: expected vertex count x chunkSize slots");
        out->data.reserve(slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const auto& s = slots[i];
            const std::string where = "data[" + std::to_string(i) + "]";
            if (!s.is_array() || s.size() != 4) throw engine::JsonError(where + ": expected four members");
            VertexConnection c;
            c.isSetted = s[0].get<std::uint8_t>();
            c.vertexIndex = s[1].get<int>();
            c.distance = s[2].get<float>();
            c.offset = ReadVec(s[3], where);
            // Unset slots are let through with whatever index they hold.
            if (c.isSetted && (c.vertexIndex < 0 || c.vertexIndex >= count))
                throw engine::JsonError(where + ": vertex index out of range");
            out->data.push_back(c);
        }
        const auto& joined = j.at("joinedVertices");
        if (!joined.is_array() || joined.size() != static_cast<std::size_t>(count))
            throw engine::JsonError("joinedVertices: expected one entry per vertex");
        for (const auto& entry : joined) {
            JoinedVertices jv{entry.get<std::vector<int>>()};
            for (int v : jv.vertices)
                if (v < 0 || v >= count) throw engine::JsonError("joinedVertices: vertex index out of range");
            out->joinedVertices.push_back(std::move(jv));
        }
    } catch (const nlohmann::json::exception& e) {
        // Missing keys and wrong types surface as library exceptions; rethrowing them lets callers
        // catch the same type as for the checks above.
        throw engine::JsonError(std::string("baked connections: ") + e.what());
    }
    return out;
}

}  // namespace Game::Care
