/*
 * Parses a WAV held in memory with SDL and turns its samples into native-endian 32-bit floats. The
 * string_view overload forwards to the span one. There SDL's buffer is copied into a work area,
 * converted in place, and copied from there into the result.
 */
#include "engine/assets/WavCodec.h"

#include <SDL.h>

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

PcmData WavCodec::Decode(std::string_view bytes) {
    return Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

PcmData WavCodec::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) throw std::runtime_error("no audio data");
    // SDL takes the size as an int.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::runtime_error("audio data too large");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) throw std::runtime_error(std::string("cannot read audio data: ") + SDL_GetError());
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 lets SDL close rw, on failure too, so it is not freed here.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length))
        throw std::runtime_error(std::string("cannot decode WAV: ") + SDL_GetError());

    SDL_AudioCVT cvt;
    // Source and target share channels and rate, so just the sample format changes.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                          spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        throw std::runtime_error(std::string("cannot convert WAV samples: ") + SDL_GetError());
    }
    PcmData pcm;
    pcm.sampleRate = spec.freq;
    pcm.channels = spec.channels;
    cvt.len = static_cast<int>(length);
    // Converting in place can grow the data, so the area is length times len_mult: 1000 bytes of
    // 16-bit samples become 2000 bytes of float.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * std::max(cvt.len_mult, 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        throw std::runtime_error(std::string("cannot convert WAV samples: ") + SDL_GetError());
    // SDL_ConvertAudio sets len_cvt; when no conversion was needed, the loaded length stands.
    const std::size_t outBytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    pcm.samples.resize(outBytes / sizeof(float));
    std::memcpy(pcm.samples.data(), work.data(), pcm.samples.size() * sizeof(float));
    return pcm;
}

}  // namespace engine
