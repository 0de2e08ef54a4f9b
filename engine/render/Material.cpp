/*
 * Stores a shader with the property values set over it, and answers reads from those values first,
 * then from the shader's defaults. The typed getters go through Lookup and supply a fallback when
 * neither has the id. Shader names are resolved through one helper that substitutes the error
 * shader, so shader_ can be dereferenced without a check.
 */
#include "engine/render/Material.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/ResourceId.h"

namespace engine {
namespace {

std::shared_ptr<const Shader> Resolve(const std::string& name) {
    auto s = Shader::Find(name);
    if (!s) {
        Log::Error("Material: no shader named '{}'", name);
        return Shader::Error();
    }
    return s;
}

}  // namespace

Material::Material(const std::string& shaderName)
    : name_(shaderName), shader_(Resolve(shaderName)), id_(NextResourceId()) {}

// The name is read from shader_ in the body because the parameter may already have been moved
// from.
Material::Material(std::shared_ptr<const Shader> shader)
    : shader_(shader ? std::move(shader) : Shader::Error()), id_(NextResourceId()) {
    name_ = shader_->GetName();
}

// Everything is copied except the id, which is new so that the copy counts as a separate resource.
Material::Material(const Material& o)
    : name_(o.name_),
      shader_(o.shader_),
      props_(o.props_),
      renderQueue_(o.renderQueue_),
      id_(NextResourceId()) {}

// Assignment replaces the contents but keeps this material's own id_.
Material& Material::operator=(const Material& o) {
    name_ = o.name_;
    shader_ = o.shader_;
    props_ = o.props_;
    renderQueue_ = o.renderQueue_;
    return *this;
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
    shader_ = shader ? std::move(shader) : Shader::Error();
}
void Material::SetShader(const std::string& shaderName) {
    shader_ = Resolve(shaderName);
}

const MaterialPropertyBlock::Entry* Material::Lookup(int id) const {
    if (auto* e = props_.Find(id)) return e;
    return shader_->Defaults().Find(id);
}

float Material::GetFloat(int id) const {
    auto* e = Lookup(id);
    return e ? e->value.x : 0.0f;
}

Color Material::GetColor(int id) const {
    auto* e = Lookup(id);
    return e ? Color(e->value.x, e->value.y, e->value.z, e->value.w) : Color::White();
}

Vector4 Material::GetVector(int id) const {
    auto* e = Lookup(id);
    return e ? e->value : Vector4::Zero();
}

Matrix4x4 Material::GetMatrix(int id) const {
    auto* e = Lookup(id);
    return e ? e->matrix : Matrix4x4::Identity();
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    auto* e = Lookup(id);
    return e ? e->texture : nullptr;
}

namespace {
// Gives the current scale and offset, or scale 1 and offset 0 if there are none, and passes back
// the property id. The setters change one half and write back all four numbers: scale (2, 3) and
// then offset (0.5, 0) leave (2, 3, 0.5, 0).
Vector4 StOf(const Material& m, std::string_view name, int& id) {
    id = Shader::PropertyToID(std::string(name) + "_ST");
    return m.HasProperty(id) ? m.GetVector(id) : Vector4(1, 1, 0, 0);
}
}  // namespace

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    int id;
    Vector4 st = StOf(*this, name, id);
    SetVector(id, {scale.x, scale.y, st.z, st.w});
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    int id;
    Vector4 st = StOf(*this, name, id);
    SetVector(id, {st.x, st.y, offset.x, offset.y});
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    int id;
    Vector4 st = StOf(*this, name, id);
    return {st.x, st.y};
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    int id;
    Vector4 st = StOf(*this, name, id);
    return {st.z, st.w};
}

bool Material::HasProperty(int id) const {
    return Lookup(id) != nullptr;
}

const std::shared_ptr<Material>& Material::Default(const std::string& shaderName) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<Material>> defaults;
    // The lock covers creation too, so two threads asking for the same name share one material.
    // Growing an unordered_map does not move its values, so the returned reference stays valid
    // after the lock is released.
    std::lock_guard lock(mutex);
    auto& slot = defaults[shaderName];
    if (!slot) slot = std::make_shared<Material>(shaderName);
    return slot;
}

int Material::MainColorId() {
    // The id is looked up once, on the first call, and then reused.
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

}  // namespace engine
