/*
 * Converts image bytes to tightly packed RGBA pixels and pixels to PNG bytes, using SDL surfaces
 * that live only for one call. Decoding reads the input in place, converts whatever format was
 * found and copies it out row by row. Encoding wraps the caller's pixels without copying them and
 * lets SDL_image write into a string through a small custom stream. Failures are thrown as
 * exceptions carrying SDL's reason.
 */
#include "engine/assets/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// An SDL_RWops that writes into a growing string, since SDL_RWFromMem has a fixed size.
struct StringSink {
    // Not owned. The string and the sink must both outlive the SDL_RWops, which holds only a raw
    // pointer to the sink.
    std::string* out;
    std::size_t pos = 0;
};

SDL_RWops* OpenSink(StringSink* sink) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = sink;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<StringSink*>(ctx->hidden.unknown.data1)->out->size());
    };
    // Returns the new position, or -1 through SDL_SetError. With 100 bytes written, an offset of
    // -4 from the end gives 96. A position past the end is allowed, and the next write grows the
    // string to reach it.
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        auto* s = static_cast<StringSink*>(ctx->hidden.unknown.data1);
        Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->pos)
                                              : static_cast<Sint64>(s->out->size());
        if (base + offset < 0) return SDL_SetError("seek before the start");
        s->pos = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(s->pos);
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* s = static_cast<StringSink*>(ctx->hidden.unknown.data1);
        const std::size_t n = size * count;
        // Grows only when the write passes the end: at position 10 of 12 bytes, 4 more make 14. A
        // write after seeking back overwrites in place and keeps the size.
        if (s->out->size() < s->pos + n) s->out->resize(s->pos + n);
        std::memcpy(s->out->data() + s->pos, data, n);
        s->pos += n;
        // SDL expects the number of objects written, not the number of bytes.
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        // Frees only the stream; the string stays with the caller.
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

ImageData ImageCodec::DecodePng(std::string_view bytes) {
    return DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

ImageData ImageCodec::DecodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) throw std::runtime_error("no image data");
    // SDL takes the size as an int, so a larger buffer must be refused before the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::runtime_error("image data too large");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) throw std::runtime_error(std::string("cannot read image data: ") + SDL_GetError());
    // The 1 makes SDL_image close the stream whether or not decoding succeeds, so it must not be
    // closed again here.
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded) throw std::runtime_error(std::string("cannot decode image: ") + IMG_GetError());
    // RGBA32 means the bytes R, G, B, A in memory order on any endianness, which is the layout
    // ImageData promises.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so a failed conversion does not leak it.
    SDL_FreeSurface(decoded);
    if (!rgba) throw std::runtime_error(std::string("cannot convert image to RGBA: ") + SDL_GetError());

    ImageData image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    // SDL may pad its rows, so the pitch can exceed width * 4. Copying each row by itself leaves
    // the padding out.
    for (int y = 0; y < rgba->h; ++y) std::memcpy(image.pixels.data() + y * row, src + y * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::string ImageCodec::EncodePng(const ImageData& image) {
    // SDL is given only a pointer and a size, so a short pixel buffer would be read past its end.
    if (!image.IsValid()) throw std::invalid_argument("image size and pixel count disagree");
    // SDL only reads through this pointer while saving.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot wrap pixels: ") + SDL_GetError());
    std::string out;
    StringSink sink{&out};
    SDL_RWops* rw = OpenSink(&sink);
    // The 1 closes the stream inside the call, while the sink still exists. A stream that could
    // not be made takes the same error path as a failed save.
    const int result = rw ? IMG_SavePNG_RW(surface, rw, 1) : -1;
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error(std::string("cannot encode PNG: ") + IMG_GetError());
    return out;
}

}  // namespace engine
