/*
 * Keeps shader values in a flat list with one entry per property id. Each setter that takes an id
 * asks Slot for the entry and fills the field for its type; the overloads that take a name turn it
 * into an id first. Lookups scan the list, so their cost grows with the number of entries.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

#include "engine/render/Shader.h"

namespace engine {

MaterialPropertyBlock::Entry& MaterialPropertyBlock::Slot(int id, ShaderPropertyType type) {
    for (auto& e : entries_)
        if (e.id == id) {
            // Setting an id again under another type retags the same entry. The setter then writes
            // just its own field, and the others keep what they held.
            e.type = type;
            return e;
        }
    entries_.push_back({id, type, {}, {}, nullptr});
    // The reference lasts only until the list next grows, so callers write through it at once.
    return entries_.back();
}

void MaterialPropertyBlock::SetFloat(int id, float v) {
    Slot(id, ShaderPropertyType::Float).value = {v, 0, 0, 0};
}
void MaterialPropertyBlock::SetColor(int id, Color c) {
    Slot(id, ShaderPropertyType::Color).value = {c.r, c.g, c.b, c.a};
}
void MaterialPropertyBlock::SetVector(int id, Vector4 v) {
    Slot(id, ShaderPropertyType::Vector).value = v;
}
void MaterialPropertyBlock::SetMatrix(int id, const Matrix4x4& m) {
    Slot(id, ShaderPropertyType::Matrix).matrix = m;
}
void MaterialPropertyBlock::SetMatrix(std::string_view n, const Matrix4x4& m) {
    SetMatrix(Shader::PropertyToID(n), m);
}
void MaterialPropertyBlock::SetTexture(int id, std::shared_ptr<Texture> t) {
    Slot(id, ShaderPropertyType::Texture).texture = std::move(t);
}
void MaterialPropertyBlock::SetFloat(std::string_view n, float v) {
    SetFloat(Shader::PropertyToID(n), v);
}
void MaterialPropertyBlock::SetColor(std::string_view n, Color c) {
    SetColor(Shader::PropertyToID(n), c);
}
void MaterialPropertyBlock::SetVector(std::string_view n, Vector4 v) {
    SetVector(Shader::PropertyToID(n), v);
}
void MaterialPropertyBlock::SetTexture(std::string_view n, std::shared_ptr<Texture> t) {
    SetTexture(Shader::PropertyToID(n), std::move(t));
}

// The pointer leads into entries_; adding or removing entries can invalidate it.
const MaterialPropertyBlock::Entry* MaterialPropertyBlock::Find(int id) const {
    for (auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

bool MaterialPropertyBlock::Remove(int id) {
    return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
}

}  // namespace engine
