#pragma once
// A TrueType font rasterised with SDL_ttf. Text comes out as white glyphs on transparent pixels (tinted
// when drawn); colour emoji, which the text fonts lack, come from the system's colour emoji font (a
// bitmap font with one fixed size, scaled to the line height).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

struct _TTF_Font;

namespace engine {

enum class TextAlignment { Left, Center, Right };

class Font {
public:
    // nullptr (logged) when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    // DejaVu Sans from the system, else assets/fonts/DejaVuSans.ttf; nullptr (logged once) if neither.
    static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path_; }
    // Pixel height of one line at that size.
    int LineHeight(int pixelSize);

    struct Raster {
        std::shared_ptr<Texture2D> image;  // white glyphs, bottom row first; nullptr for empty text
        std::shared_ptr<Texture2D> emoji;  // the colour emoji, same size; nullptr when there are none
        int lineHeight = 0;
        int lines = 0;
    };
    // UTF-8 text, lines split at '\n'; lineSpacing scales the distance between lines.
    Raster Rasterize(const std::string& text, int pixelSize, TextAlignment alignment = TextAlignment::Left,
                     float lineSpacing = 1.0f);

    explicit Font(std::string path);

private:
    _TTF_Font* At(int pixelSize);

    std::string path_;
    std::map<int, _TTF_Font*> sizes_;
};

}  // namespace engine
