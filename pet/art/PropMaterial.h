#pragma once
// A prop's material from its art data: {"shader": "Toon/Lit", "color": "#RRGGBB[AA]", "floats": {...},
// "colors": {...}, "texture": "path under the assets folder"}, or just a colour; the shader defaults to
// "Toon/Lit". Throws std::runtime_error naming what is wrong.
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/render/Material.h"

namespace Game::Art {

class PropMaterial {
public:
    static std::shared_ptr<engine::Material> Read(const nlohmann::json& j, const std::filesystem::path& assetsDir = {});
    static engine::Color ReadColor(const nlohmann::json& j);
};

}  // namespace Game::Art
