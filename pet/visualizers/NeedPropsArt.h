#pragma once
// The generated props of the need visualizers: the fly, and one piece of junk per DirtType. Shapes are
// made here; colours and materials come from the art data (assets/pet/NeedProps.json), so the same data
// always gives the same props.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Prefab.h"
#include "engine/render/Mesh.h"
#include "pet/visualizers/DirtSpawner.h"

namespace Game::Quorbeline::Visualizers {

class NeedPropsArt {
public:
    static constexpr std::string_view kAssetPath = "pet/NeedProps.json";
    static constexpr std::string_view kWingsBlendShape = "WingsOpen";

    // Throws (std::runtime_error, nlohmann::json::exception) naming what is missing.
    static std::shared_ptr<NeedPropsArt> Load(const std::filesystem::path& assetsDir);
    static std::shared_ptr<NeedPropsArt> FromJson(const nlohmann::json& data);

    // Body, eyes and wings as sub-meshes 0, 1, 2; its first blend shape opens the wings.
    static std::shared_ptr<engine::Mesh> FlyMesh();
    static std::shared_ptr<engine::Mesh> DirtMesh(DirtType type);
    // Sub-meshes (and so materials) each kind of piece has.
    static int DirtMaterialsCount(DirtType type);

    const engine::Prefab& Fly() const { return _fly; }
    const DirtTemplates& Dirt() const { return _dirt; }

private:
    engine::Prefab _fly;
    DirtTemplates _dirt;
};

}  // namespace Game::Quorbeline::Visualizers
