/*
 * Holds the size, sampling settings and change counters that texture kinds share. A cache can key
 * on the id and compare two separate counters, so a new filter or wrap mode need not look like new
 * pixels. Derived classes report content changes through Touch, or through SetSize, which calls
 * it.
 */
#pragma once
// Base of GPU-sampled images. Pixel (0, 0) is the bottom-left corner, as uv (0, 0) is.
#include <cstdint>
#include <memory>

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture {
public:
    virtual ~Texture();
    // A copy would share the id and the alive token, so two textures would look like one to a
    // cache.
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    FilterMode GetFilterMode() const { return filter_; }
    void SetFilterMode(FilterMode f) {
        filter_ = f;
        ++samplerVersion_;
    }
    TextureWrapMode GetWrapMode() const { return wrap_; }
    void SetWrapMode(TextureWrapMode w) {
        wrap_ = w;
        ++samplerVersion_;
    }
    virtual bool IsRenderTexture() const = 0;

    // For GPU caches; see Mesh.
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }
    std::uint64_t SamplerVersion() const { return samplerVersion_; }
    // Expires once the texture is destroyed, letting a holder notice that without keeping the
    // texture alive.
    std::weak_ptr<const void> AliveToken() const { return alive_; }

protected:
    Texture(int width, int height);
    void SetSize(int width, int height);
    void Touch() { ++version_; }

private:
    int width_ = 1;
    int height_ = 1;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Clamp;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::uint64_t samplerVersion_ = 1;
    std::shared_ptr<int> alive_;
};

}  // namespace engine
