#pragma once
// An RGBA8 image kept on the CPU. Pixel changes reach the GPU at the next draw after Apply().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D final : public Texture {
public:
    // Transparent black; sizes below 1 become 1.
    Texture2D(int width, int height);
    bool IsRenderTexture() const override { return false; }

    // nullptr (and a logged error) when the file is missing or not an image.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);
    static std::shared_ptr<Texture2D> FromPNG(const std::vector<std::uint8_t>& bytes);
    // Replaces size and pixels with the decoded image and applies it. Bad bytes: false, logged,
    // the texture unchanged.
    bool LoadImage(const std::vector<std::uint8_t>& bytes);
    // Empty (and logged) on failure.
    std::vector<std::uint8_t> EncodeToPNG() const;
    bool SavePNG(const std::string& path) const;

    // Coordinates outside the image are clamped.
    Color GetPixel(int x, int y) const { return At(x, y); }
    Color32 GetPixel32(int x, int y) const { return At(x, y); }
    void SetPixel(int x, int y, Color c);
    // Bilinear sample at uv in [0, 1] (clamped).
    Color GetPixelBilinear(float u, float v) const;
    // Row by row from the bottom; a wrong length is rejected with a logged error.
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    bool SetPixels32(std::vector<Color32> pixels);
    std::vector<Color> GetPixels() const;
    bool SetPixels(const std::vector<Color>& pixels);
    void Fill(Color c);
    void Reinitialize(int width, int height);

    void Apply() { Touch(); }

    // Shared 1x1 textures that material slots without a texture sample.
    static const std::shared_ptr<Texture2D>& White();
    static const std::shared_ptr<Texture2D>& Black();

private:
    const Color32& At(int x, int y) const;
    std::vector<Color32> pixels_;
};

}  // namespace engine
