#pragma once
// A shader plus the values of its properties and a render queue. Reading a property the material never
// set gives the shader's default, else zero (white for colours). Copies are independent materials:
// what a renderer's own instance is made from.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    // An unknown shader name logs an error and draws magenta.
    explicit Material(const std::string& shaderName);
    explicit Material(std::shared_ptr<const Shader> shader);
    Material(const Material& other);
    Material& operator=(const Material& other);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& GetName() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    const std::shared_ptr<const Shader>& GetShader() const { return shader_; }
    // Property values are kept across a shader change.
    void SetShader(std::shared_ptr<const Shader> shader);
    void SetShader(const std::string& shaderName);

    void SetFloat(int id, float v) { props_.SetFloat(id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(int id, Color c) { props_.SetColor(id, c); }
    void SetColor(std::string_view name, Color c) { SetColor(Shader::PropertyToID(name), c); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetVector(int id, Vector4 v) { props_.SetVector(id, v); }
    void SetVector(std::string_view name, Vector4 v) { SetVector(Shader::PropertyToID(name), v); }
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    void SetMatrix(int id, const Matrix4x4& m) { props_.SetMatrix(id, m); }
    void SetMatrix(std::string_view name, const Matrix4x4& m) { SetMatrix(Shader::PropertyToID(name), m); }
    Matrix4x4 GetMatrix(int id) const;
    Matrix4x4 GetMatrix(std::string_view name) const { return GetMatrix(Shader::PropertyToID(name)); }
    void SetTexture(int id, std::shared_ptr<Texture> t) { props_.SetTexture(id, std::move(t)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
        SetTexture(Shader::PropertyToID(name), std::move(t));
    }
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        return GetTexture(Shader::PropertyToID(name));
    }
    // Tiling and offset live in the vector property "<name>_ST" (scale x, y, offset x, y).
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;
    // Set by this material or declared by its shader.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    // "_Color" and "_MainTex".
    Color GetColor() const { return GetColor(MainColorId()); }
    void SetColor(Color c) { SetColor(MainColorId(), c); }
    std::shared_ptr<Texture> GetMainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(MainTexId(), std::move(t)); }
    Vector2 GetMainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }
    Vector2 GetMainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }

    // The shader's queue unless set; -1 goes back to the shader's.
    int GetRenderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->DefaultRenderQueue(); }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void CopyPropertiesFrom(const Material& other) { props_ = other.props_; }
    const MaterialPropertyBlock& Properties() const { return props_; }
    // The value a draw uses: own, else shader default.
    const MaterialPropertyBlock::Entry* Lookup(int id) const;

    std::uint64_t Id() const { return id_; }

    // A process-wide material per shader name, for renderers that were given none.
    static const std::shared_ptr<Material>& Default(const std::string& shaderName);

    static int MainColorId();
    static int MainTexId();

private:
    std::string name_;
    std::shared_ptr<const Shader> shader_;
    MaterialPropertyBlock props_;
    int renderQueue_ = -1;
    std::uint64_t id_;
};

}  // namespace engine
