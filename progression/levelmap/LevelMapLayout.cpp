/*
 * Reads the map's JSON file into a LevelMapLayout. Load goes through the document in one pass,
 * with small readers turning arrays into colours and vectors and names into eases; they throw on a
 * short array, a wrong type or an unknown name. Load catches those errors, puts the file's path in
 * front and throws again, so a caller gets either a complete layout or none at all. MaterialColor
 * is the later lookup into the loaded colours, and falls back instead of failing.
 */
#include "progression/levelmap/LevelMapLayout.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Game::LevelMap {

namespace {

using nlohmann::json;

// Alpha is optional: [0.5, 0.8, 0.9] gives an opaque colour with alpha 1, and a fourth number
// replaces that 1. Fewer than three numbers make at() throw.
engine::Color ReadColor(const json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.size() > 3 ? j.at(3).get<float>() : 1.0f};
}
engine::Vector3 ReadVector(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }
engine::Vector2 ReadVector2(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }

engine::Ease ReadEase(const std::string& name) {
    static const std::map<std::string, engine::Ease, std::less<>> kEases{
        {"Linear", engine::Ease::Linear},       {"InOutSine", engine::Ease::InOutSine},
        {"InOutQuad", engine::Ease::InOutQuad}, {"OutQuad", engine::Ease::OutQuad},
        {"InOutCubic", engine::Ease::InOutCubic}};
    const auto it = kEases.find(name);
    // An unknown name is an error rather than a silent Linear, so a misspelt ease stops the load.
    // It is no json::exception, so Load's second handler picks it up.
    if (it == kEases.end()) throw std::runtime_error("unknown ease \"" + name + "\"");
    return it->second;
}

}  // namespace

LevelMapLayout LevelMapLayout::Load(const std::filesystem::path& assetsRoot) {
    const std::filesystem::path path = assetsRoot / std::string(kAssetPath);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    LevelMapLayout layout;
    try {
        const json j = json::parse(in);
        // Fields are read with at(), so a missing key throws instead of leaving the struct's
        // default value in place.
        layout.cameraSize = j.at("cameraSize").get<float>();
        layout.cameraPitch = j.at("cameraPitch").get<float>();
        layout.background = ReadColor(j.at("background"));
        for (const json& p : j.at("points")) layout.points.push_back(ReadVector(p));
        for (const json& p : j.at("levelMapTumboPoints")) layout.standingPoints.push_back(ReadVector(p));
        // Both lists are indexed by level number minus one, so a shorter one would leave some
        // level without a stone or without a place for the pet.
        if (layout.standingPoints.size() != layout.points.size())
            throw std::runtime_error("every level needs a point and a standing point");
        layout.pointRadius = j.at("pointRadius").get<float>();
        layout.pointHeight = j.at("pointHeight").get<float>();
        layout.tabRadius = j.at("tabRadius").get<float>();
        layout.petHeight = j.at("petHeight").get<float>();
        for (const auto& [name, colour] : j.at("materials").items()) layout.materials[name] = ReadColor(colour);
        layout.numberColor = ReadColor(j.at("numberColor"));
        layout.textColor = ReadColor(j.at("levelMapTextColor"));
        layout.scaleFactor = j.at("levelMapScaleFactor").get<float>();
        for (const json& i : j.at("islands")) {
            Island island;
            island.center = ReadVector(i.at("center"));
            island.radius = i.at("radius").get<float>();
            island.height = i.at("height").get<float>();
            for (const json& k : i.at("keys")) {
                KeyData key;
                key.blendShapeMaxValue = k.at("blendShapeMaxValue").get<float>();
                key.duration = k.at("duration").get<float>();
                key.easeType = ReadEase(k.at("easeType").get<std::string>());
                key.inverseAnimation = k.at("inverseAnimation").get<bool>();
                key.loopInterval = k.at("loopInterval").get<bool>();
                island.keys.push_back(key);
            }
            layout.islands.push_back(std::move(island));
        }
        const json& water = j.at("water");
        layout.waterSize = ReadVector2(water.at("size"));
        layout.waterTiling = ReadVector2(water.at("tiling"));
        layout.waterDirection = ReadVector2(water.at("offsetDirection"));
        layout.waterSpeed = water.at("offsetSpeed").get<float>();
    } catch (const json::exception& e) {
        // json::exception does not derive from std::runtime_error, so each kind needs its own
        // handler to get the path prefix.
        throw std::runtime_error(path.string() + ": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    return layout;
}

engine::Color LevelMapLayout::MaterialColor(std::string_view name) const {
    // The map's std::less<> comparator lets find take the string_view directly, without building a
    // std::string.
    const auto it = materials.find(name);
    return it == materials.end() ? engine::Color::White() : it->second;
}

}  // namespace Game::LevelMap
