#pragma once
// Named shader values (floats, colours, vectors, textures) keyed by Shader::PropertyToID. Materials keep
// theirs in one; a renderer can lay one over its material for a single draw.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ShaderPropertyType { Float, Color, Vector, Matrix, Texture };

class MaterialPropertyBlock {
public:
    struct Entry {
        int id = 0;
        ShaderPropertyType type = ShaderPropertyType::Float;
        Vector4 value;  // a float in x; a colour as r, g, b, a
        Matrix4x4 matrix;
        std::shared_ptr<Texture> texture;
    };

    void SetFloat(int id, float v);
    void SetColor(int id, Color c);
    void SetVector(int id, Vector4 v);
    void SetMatrix(int id, const Matrix4x4& m);
    void SetTexture(int id, std::shared_ptr<Texture> t);
    void SetFloat(std::string_view name, float v);
    void SetColor(std::string_view name, Color c);
    void SetVector(std::string_view name, Vector4 v);
    void SetMatrix(std::string_view name, const Matrix4x4& m);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t);

    const Entry* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    bool Remove(int id);
    void Clear() { entries_.clear(); }
    bool IsEmpty() const { return entries_.empty(); }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    Entry& Slot(int id, ShaderPropertyType type);
    std::vector<Entry> entries_;
};

}  // namespace engine
