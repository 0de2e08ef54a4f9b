#pragma once
// A prop's material from its art data: {"shader": "Toon/Lit", "color": "#RRGGBB[AA]", "floats": {...},
// "colors": {...}}; the shader defaults to "Toon/Lit". Throws std::runtime_error naming what is wrong.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/render/Material.h"

namespace Game::Art {

class PropMaterial {
public:
    static std::shared_ptr<engine::Material> Read(const nlohmann::json& j);
    static engine::Color ReadColor(const nlohmann::json& j);
};

}  // namespace Game::Art
