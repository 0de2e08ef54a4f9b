/*
 * Turns a JSON value into a material: a string is a colour on the default shader, an object sets
 * just the parts it names. The first bad value throws, so a half-set material is never returned.
 */
#include "pet/art/PropMaterial.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/render/Texture2D.h"

namespace Game::Art {

engine::Color PropMaterial::ReadColor(const nlohmann::json& j) {
    if (!j.is_string()) throw std::runtime_error("a colour must be a \"#RRGGBB\" text");
    const auto color = engine::Color::FromHex(j.get<std::string>());
    if (!color) throw std::runtime_error("\"" + j.get<std::string>() + "\" is not a colour");
    return *color;
}

std::shared_ptr<engine::Material> PropMaterial::Read(const nlohmann::json& j, const std::filesystem::path& assetsDir) {
    if (j.is_string()) {
        auto m = std::make_shared<engine::Material>("Toon/Lit");
        m->SetColor(ReadColor(j));
        return m;
    }
    if (!j.is_object()) throw std::runtime_error("a material must be a colour or an object");
    // The default stands in for an absent key alone: a "shader" that is present but not a string
    // throws.
    auto m = std::make_shared<engine::Material>(j.value("shader", std::string("Toon/Lit")));
    // contains() is true for a null value too, so "color": null throws in ReadColor instead of
    // counting as left out.
    if (j.contains("color")) m->SetColor(ReadColor(j.at("color")));
    if (j.contains("colors"))
        for (const auto& [name, c] : j.at("colors").items()) m->SetColor(name, ReadColor(c));
    if (j.contains("floats"))
        for (const auto& [name, f] : j.at("floats").items()) m->SetFloat(name, f.get<float>());
    if (j.contains("texture")) {
        const auto path = assetsDir / j.at("texture").get<std::string>();
        auto texture = engine::Texture2D::LoadFromFile(path.string());
        if (!texture) throw std::runtime_error(path.string() + ": cannot be read");
        m->SetMainTexture(std::move(texture));
    }
    return m;
}

}  // namespace Game::Art
