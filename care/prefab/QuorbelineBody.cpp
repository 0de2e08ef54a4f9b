/*
 * Builds the pet's body from a description in JSON, the binary body file it names, the baked key
 * points and the animator. Load first ties the two body files together by checksum, then fills
 * meshes, bones, parts, key points and materials. Key points need the meshes in place, because
 * their vertex indices are checked against the Body mesh; the bake is compared with the same mesh
 * at the end. Failure is by exception, so a half-filled body is never returned.
 */
#include "care/prefab/QuorbelineBody.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "care/prefab/QuorbelineBodyFile.h"

#include "engine/data/JsonError.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Game::Care {

using Game::Quorbeline::View::KeyPointType;

namespace {

using nlohmann::json;

// A file that cannot be opened gives std::runtime_error, one that is not JSON gives
// engine::JsonError; both messages begin with the path.
json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw engine::JsonError(path.string() + ": " + e.what());
    }
}

// A list shorter than three or an entry that is not a number throws json::exception, which Load
// turns into an error naming the description.
engine::Vector3 Vec(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }

// The position of a name here is cast straight to KeyPointType in Load, so the order has to follow
// that enum: "Nose" is found at 3 and becomes the type with value 3.
constexpr std::array<std::string_view, 10> kKeyPointNames = {"ForeheadCenter", "ForeheadLeft", "ForeheadRight", "Nose",
                                                            "CheekLeft",      "CheekRight",   "Mouth",         "ChinCenter",
                                                            "ChinLeft",       "ChinRight"};

// The material's shader as one that draws after the body and ignores its depth, front faces only.
void DrawOverSkin(engine::Material& material) {
    const auto& shader = material.GetShader();
    const std::string name = "Quorbeline/OverSkin/" + shader->GetName();
    // The variant is registered under a name derived from the source shader, so materials that
    // share a shader also share one variant, and a second Load finds it again.
    auto over = engine::Shader::Find(name);
    if (!over) {
        engine::ShaderDesc desc = shader->Desc();
        desc.name = name;
        desc.zTest = engine::CompareFunction::Always;
        // Seen from behind the body they face away: culled, so they never show through it.
        desc.cull = engine::CullMode::Back;
        // Raises the queue to at least Geometry + 10 so the part comes after the body; a shader
        // that already draws later keeps its own queue.
        desc.renderQueue = std::max(desc.renderQueue, engine::RenderQueue::Geometry + 10);
        over = engine::Shader::Register(std::move(desc));
    }
    material.SetShader(over);
}

}  // namespace

void QuorbelineBody::RegisterShader() {
    if (auto existing = engine::Shader::Find(std::string(kShaderName))) return;
    engine::ShaderDesc desc;
    desc.name = std::string(kShaderName);
    desc.file = "QuorbelineBody.glsl";
    // The toon defaults replace the whole set, so they have to be copied before the dirt values
    // are set or they would wipe them out. Without the toon shader only the dirt values are given.
    if (auto toon = engine::Shader::Find("Toon/Lit")) desc.defaults = toon->Defaults();
    desc.defaults.SetFloat("_DirtMaskLerp", 0.0f);
    // Masks are white while the pet is clean, so the grime shows only where a mask says so.
    desc.defaults.SetFloat("_DirtIntensity", 0.6f);
    engine::Shader::Register(std::move(desc));
}

std::shared_ptr<QuorbelineBody> QuorbelineBody::Load(const std::filesystem::path& assetsDir) {
    // Comes before the materials are made, since each one names its shader and may name this one.
    RegisterShader();
    auto body = std::make_shared<QuorbelineBody>();
    const auto descriptionPath = assetsDir / std::string(kDescriptionPath);
    const json d = ReadJson(descriptionPath);
    QuorbelineBodyFile file;
    try {
        const auto& named = d.at("bodyFile");
        const auto path = assetsDir / named.at("path").get<std::string>();
        file = QuorbelineBodyFile::Read(path);
        // The description and the file are written together; one without the other is another body.
        const auto expected = named.at("checksum").get<std::string>();
        // The comparison is between texts, so the description has to hold 16 lower-case hex digits
        // with leading zeros: a checksum of 0x2a is written 000000000000002a.
        if (fmt::format("{:016x}", file.checksum) != expected)
            throw std::runtime_error(fmt::format(
                "{}: its checksum is {:016x}, {} names {}: the two were written by different runs of make-pet",
                path.string(), file.checksum, std::string(kDescriptionPath), expected));
        body->meshes = std::move(file.meshes);
        for (const auto& b : d.at("bones"))
            body->bones.push_back({b.at("name").get<std::string>(), b.at("parent").get<int>(), Vec(b.at("position"))});
        for (const auto& [name, p] : d.at("parts").items()) {
            const auto& r = p.at("rotation");
            body->parts[name] = {p.at("bone").get<std::string>(), Vec(p.at("position")),
                                 engine::Quaternion(r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(),
                                                    r.at(3).get<float>())};
        }
        // A missing "Body" throws std::out_of_range here, before the vertex counts below are
        // needed; the handler at the end reports it as a missing mesh.
        const auto bodyMesh = body->meshes.at("Body");
        for (const auto& k : d.at("keyPoints")) {
            const auto name = k.at("type").get<std::string>();
            const int vertex = k.at("vertex").get<int>();
            int type = -1;
            for (std::size_t i = 0; i < kKeyPointNames.size(); ++i)
                if (kKeyPointNames[i] == name) type = static_cast<int>(i);
            if (type < 0) throw engine::JsonError("keyPoints: unknown type \"" + name + "\"");
            if (vertex < 0 || vertex >= bodyMesh->VertexCount()) throw engine::JsonError("keyPoints: vertex out of range");
            body->keyPoints.push_back({static_cast<KeyPointType>(type), vertex});
        }
        for (const auto& [name, m] : d.at("materials").items()) {
            auto material = std::make_shared<engine::Material>(m.at("shader").get<std::string>());
            material->SetName(name);
            // Both groups may be left out: an empty object stands in and its loop does nothing.
            // They are named locals because items() only refers to the object it walks, which has
            // to outlive the loop.
            const json colors = m.value("colors", json::object());
            const json floats = m.value("floats", json::object());
            for (const auto& [prop, c] : colors.items())
                material->SetColor(prop, engine::Color(c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(),
                                                       c.at(3).get<float>()));
            for (const auto& [prop, f] : floats.items()) material->SetFloat(prop, f.get<float>());
            if (m.contains("texture")) {
                const auto path = assetsDir / m.at("texture").get<std::string>();
                auto texture = engine::Texture2D::LoadFromFile(path.string());
                if (!texture) throw std::runtime_error(path.string() + ": cannot be read");
                material->SetTexture("_MainTex", texture);
            }
            body->materials[name] = material;
        }
        // The eyes, brows and blush are painted on the skin: drawn over it, so a squeezed cheek never closes
        // over them.
        for (const char* name : {"Eye", "Brow", "Blush"})
            if (auto it = body->materials.find(name); it != body->materials.end()) DrawOverSkin(*it->second);
    } catch (const json::exception& e) {
        // The library's own out_of_range derives from json::exception, so a missing JSON key lands
        // here and only a failed map lookup reaches the next handler.
        throw engine::JsonError(descriptionPath.string() + ": " + e.what());
    } catch (const std::out_of_range& e) {
        throw engine::JsonError(descriptionPath.string() + ": a mesh is missing");
    }
    // A body file may be written without a bake, and its reader accepts that, but the body loaded
    // here cannot do without one. Only the meshes were moved out of the file above, so its
    // connections are still in place.
    if (!file.connections) throw std::runtime_error(std::string(kDescriptionPath) + ": its body file holds no bake");
    body->connections = std::move(file.connections);
    body->bakedKeyPoints = UpdateableMeshBakedKeyPoints::FromJson(ReadJson(assetsDir / std::string(kKeyPointsPath)));
    body->animator = engine::AnimatorController::FromJson(ReadJson(assetsDir / std::string(kAnimatorPath)));
    // The bake addresses vertices by index, so with a different vertex count its neighbours would
    // point at the wrong places on this mesh.
    if (body->connections->VertexCount() != body->meshes.at("Body")->VertexCount())
        throw engine::JsonError(std::string(kDescriptionPath) + ": the bake is for another body mesh");
    return body;
}

}  // namespace Game::Care
