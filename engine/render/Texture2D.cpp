/*
 * Keeps an RGBA pixel array in memory and moves it to and from image files through SDL. Rows are
 * stored bottom first, so both decoding and encoding flip them. Loading goes through LoadImage,
 * which sets the size, fills the pixels and finishes with Apply; the pixel setters here write the
 * array and leave the version counter alone. Reads outside the image clamp to the edge, while
 * SetPixel ignores such coordinates.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// SDL has no growable memory stream; libpng writes through this one.
struct VectorStream {
    // Not owned; both the vector and this struct must outlive the SDL_RWops that points at them.
    std::vector<std::uint8_t>* out;
    size_t pos = 0;
};

SDL_RWops* OpenVectorStream(VectorStream& s) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &s;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<VectorStream*>(ctx->hidden.unknown.data1)->out->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        auto* st = static_cast<VectorStream*>(ctx->hidden.unknown.data1);
        Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(st->pos)
                                              : static_cast<Sint64>(st->out->size());
        // A seek before the start fails and leaves the position unchanged. Seeking past the end is
        // allowed, and the next write fills the gap with zeros.
        if (base + offset < 0) return -1;
        st->pos = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(st->pos);
    };
    // The stream is write-only, so a read reports zero objects.
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t num) -> size_t {
        auto* st = static_cast<VectorStream*>(ctx->hidden.unknown.data1);
        const size_t n = size * num;
        // Grows only by the part that passes the end, so seeking back overwrites in place. With 10
        // bytes held and pos 8, writing 4 bytes resizes to 12.
        if (st->out->size() < st->pos + n) st->out->resize(st->pos + n);
        std::memcpy(st->out->data() + st->pos, p, n);
        st->pos += n;
        return num;
    };
    // Frees only the SDL handle; the bytes stay with the caller.
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

Texture2D::Texture2D(int width, int height) : Texture(width, height) {
    // Uses Width() and Height(), not the parameters, because the base class may have raised them
    // to 1.
    pixels_.assign(static_cast<size_t>(Width()) * Height(), Color32(0, 0, 0, 0));
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Log::Error("Texture2D: cannot open '{}'", path);
        return nullptr;
    }
    // The 1x1 size is a placeholder that LoadImage replaces.
    auto t = std::make_shared<Texture2D>(1, 1);
    if (!t->LoadImage(*bytes)) {
        Log::Error("Texture2D: '{}' is not a readable image", path);
        return nullptr;
    }
    return t;
}

std::shared_ptr<Texture2D> Texture2D::FromPNG(const std::vector<std::uint8_t>& bytes) {
    auto t = std::make_shared<Texture2D>(1, 1);
    return t->LoadImage(bytes) ? t : nullptr;
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        Log::Error("Texture2D::LoadImage: no bytes");
        return false;
    }
    // SDL reads straight from the caller's bytes without copying them, so they must stay put until
    // decoding ends. The 1 passed to IMG_Load_RW makes it close the stream, on failure as well.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        Log::Error("Texture2D::LoadImage: {}", IMG_GetError());
        return false;
    }
    // RGBA32 means the byte order R, G, B, A on any platform, which lets whole rows be copied into
    // 4-byte pixels whatever format the file had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Texture2D::LoadImage: {}", SDL_GetError());
        return false;
    }
    SetSize(rgba->w, rgba->h);
    // Sized before the copy below, which goes row by row because the surface pitch can exceed
    // width * 4.
    pixels_.resize(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    // Image files store the top row first; textures keep the bottom row first.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels_[static_cast<size_t>(rgba->h - 1 - y) * rgba->w],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    Apply();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("Texture2D::EncodeToPNG: {}", SDL_GetError());
        return out;
    }
    SDL_LockSurface(s);
    // Undoes the bottom-first order: with three rows, surface row 0 comes from pixel row 2.
    for (int y = 0; y < Height(); ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    &pixels_[static_cast<size_t>(Height() - 1 - y) * Width()],
                    static_cast<size_t>(Width()) * 4);
    SDL_UnlockSurface(s);
    VectorStream stream{&out};
    SDL_RWops* rw = OpenVectorStream(stream);
    // The 1 hands the stream over to be closed by the call, so only the surface is left to free.
    if (!rw || IMG_SavePNG_RW(s, rw, 1) != 0) {
        Log::Error("Texture2D::EncodeToPNG: {}", IMG_GetError());
        // Partial output is discarded, so an empty result is the sign of failure that SavePNG
        // tests.
        out.clear();
    }
    SDL_FreeSurface(s);
    return out;
}

bool Texture2D::SavePNG(const std::string& path) const {
    const auto bytes = EncodeToPNG();
    if (bytes.empty()) return false;
    std::ofstream f(path, std::ios::binary);
    if (!f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("Texture2D: cannot write '{}'", path);
        return false;
    }
    return true;
}

// Clamping lets GetPixelBilinear ask for neighbours one step outside the image.
const Color32& Texture2D::At(int x, int y) const {
    x = std::clamp(x, 0, Width() - 1);
    y = std::clamp(y, 0, Height() - 1);
    return pixels_[static_cast<size_t>(y) * Width() + x];
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    pixels_[static_cast<size_t>(y) * Width() + x] = Color32(c);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // The half shift puts samples at pixel centres. For width 4, u = 0.5 gives fx = 1.5, an even
    // mix of pixels 1 and 2; u = 0 gives -0.5, whose neighbours -1 and 0 both clamp to pixel 0.
    const float fx = std::clamp(u, 0.0f, 1.0f) * Width() - 0.5f,
                fy = std::clamp(v, 0.0f, 1.0f) * Height() - 0.5f;
    // floor is needed because a plain cast would round -0.5 up to 0 and make tx negative.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const Color a = Color::LerpUnclamped(At(x0, y0), At(x0 + 1, y0), tx);
    const Color b = Color::LerpUnclamped(At(x0, y0 + 1), At(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(a, b, ty);
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
    // The count must match the current size, since other methods index the array by width and
    // height. On a mismatch the old pixels are kept.
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture2D::SetPixels32: {} pixels for a {}x{} texture", pixels.size(), Width(), Height());
        return false;
    }
    pixels_ = std::move(pixels);
    return true;
}

std::vector<Color> Texture2D::GetPixels() const {
    return {pixels_.begin(), pixels_.end()};
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture2D::SetPixels: {} pixels for a {}x{} texture", pixels.size(), Width(), Height());
        return false;
    }
    std::transform(pixels.begin(), pixels.end(), pixels_.begin(), [](Color c) { return Color32(c); });
    return true;
}

void Texture2D::Fill(Color c) {
    std::fill(pixels_.begin(), pixels_.end(), Color32(c));
}

// Old content is discarded and the new area is transparent black; SetSize comes first so the array
// follows the clamped size.
void Texture2D::Reinitialize(int width, int height) {
    SetSize(width, height);
    pixels_.assign(static_cast<size_t>(Width()) * Height(), Color32(0, 0, 0, 0));
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    // Created on first use and shared by callers from then on, so drawing into it would show
    // wherever it stands in for a missing texture, as in Sprite::Create.
    static const std::shared_ptr<Texture2D> t = [] {
        auto w = std::make_shared<Texture2D>(1, 1);
        w->Fill(Color::White());
        return w;
    }();
    return t;
}

const std::shared_ptr<Texture2D>& Texture2D::Black() {
    static const std::shared_ptr<Texture2D> t = [] {
        auto b = std::make_shared<Texture2D>(1, 1);
        b->Fill(Color::Black());
        return b;
    }();
    return t;
}

}  // namespace engine
