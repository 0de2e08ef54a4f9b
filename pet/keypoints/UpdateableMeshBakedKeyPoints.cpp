/*
 * Converts the baked frames to and from JSON and indexes them by vertex. ToJson rounds each
 * component, so a bake that is written and read back can differ slightly from the one in memory.
 * FromJson checks every frame list against its count, so code that blends the frames can index
 * them by framesCount. BlendsMap is a lazy index into the same list that both conversions work on.
 */
#include "pet/keypoints/UpdateableMeshBakedKeyPoints.h"

#include <cmath>
#include <string>

#include "engine/data/JsonError.h"

namespace Game::Care {

namespace {

// Rounds to five decimals: 0.1234567 becomes 0.12346. A tiny negative such as -0.000001 rounds to
// negative zero, which compares equal to 0 and is replaced by plain 0.0.
double Round(float x) {
    const double r = std::round(static_cast<double>(x) * 1e5) / 1e5;
    return r == 0 ? 0.0 : r;
}

nlohmann::json Vecs(const std::vector<engine::Vector3>& vs) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& v : vs) out.push_back({Round(v.x), Round(v.y), Round(v.z)});
    return out;
}

std::vector<engine::Vector3> ReadVecs(const nlohmann::json& j) {
    std::vector<engine::Vector3> out;
    for (const auto& v : j) {
        if (!v.is_array() || v.size() != 3) throw engine::JsonError("expected three numbers");
        out.push_back({v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
    }
    return out;
}

}  // namespace

// The map holds raw pointers into verticesBlends and is not rebuilt, so the list must be complete
// before the first call; growing it later could leave them dangling.
const std::unordered_map<int, const VertexBlends*>& UpdateableMeshBakedKeyPoints::BlendsMap() const {
    if (!_blendsMapBuilt) {
        _blendsMapBuilt = true;
        for (const auto& blends : verticesBlends) _blendsMap.emplace(blends.vertexIndex, &blends);
    }
    return _blendsMap;
}

nlohmann::json UpdateableMeshBakedKeyPoints::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& vb : verticesBlends) {
        nlohmann::json data = nlohmann::json::array();
        for (const auto& d : vb.data)
            data.push_back({{"framesCount", d.framesCount},
                            {"vertexFrames", Vecs(d.vertexFrames)},
                            {"normalFrames", Vecs(d.normalFrames)}});
        list.push_back({{"vertexIndex", vb.vertexIndex}, {"data", data}});
    }
    return {{"verticesBlends", list}};
}

std::shared_ptr<UpdateableMeshBakedKeyPoints> UpdateableMeshBakedKeyPoints::FromJson(const nlohmann::json& j) {
    auto out = std::make_shared<UpdateableMeshBakedKeyPoints>();
    try {
        for (const auto& vb : j.at("verticesBlends")) {
            VertexBlends blends;
            blends.vertexIndex = vb.at("vertexIndex").get<int>();
            for (const auto& d : vb.at("data")) {
                VertexBlendData data;
                data.framesCount = d.at("framesCount").get<int>();
                data.vertexFrames = ReadVecs(d.at("vertexFrames"));
                data.normalFrames = ReadVecs(d.at("normalFrames"));
                // The sign is tested first because a negative count cast to size_t would become a
                // huge number. A count of 2 needs exactly two vertex frames and two normal frames.
                if (data.framesCount < 0 || data.vertexFrames.size() != static_cast<std::size_t>(data.framesCount) ||
                    data.normalFrames.size() != data.vertexFrames.size())
                    throw engine::JsonError("vertex " + std::to_string(blends.vertexIndex) +
                                            ": frame lists do not match framesCount");
                blends.data.push_back(std::move(data));
            }
            out->verticesBlends.push_back(std::move(blends));
        }
    } catch (const nlohmann::json::exception& e) {
        // Missing keys and wrong types surface as nlohmann exceptions from at() and get(); they
        // leave here as the engine's own error type.
        throw engine::JsonError(std::string("baked key points: ") + e.what());
    }
    return out;
}

}  // namespace Game::Care
