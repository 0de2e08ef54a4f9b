/*
 * Mixes one voice into a stereo bus. Render gathers the main clip and the one-shots in a scratch
 * buffer through RenderClip, which moves each play position and reports when a clip has ended,
 * then adds the sum to the bus and records it in the history. Positions are fractional clip
 * frames, so they carry over from one block to the next without a jump.
 */
#include "engine/audio/AudioVoice.h"

#include <cmath>

namespace engine {
namespace {

// Linear-interpolation resampling of one clip at a playback rate; false once a non-looping clip ends.
bool RenderClip(const AudioClip& clip, double& position, bool loop, float pitch, float gain, int outputRate,
                float* out, int frames) {
    // Clip frames to advance per output frame: a 24000 Hz clip at pitch 1 on a 48000 Hz output
    // gives 0.5, so every second output frame lies halfway between two clip frames.
    const double step = static_cast<double>(pitch) * clip.Frequency() / outputRate;
    const double length = clip.Samples();
    // Stays true on the early return below, so a held clip is not taken for a finished one.
    bool alive = true;
    clip.WithSamples([&](std::span<const float> data) {
        if (step <= 0) return;  // pitch 0 holds its place, silently
        const int channels = clip.Channels();
        const int clipFrames = clip.Samples();
        const float* d = data.data();
        for (int i = 0; i < frames; ++i) {
            if (position >= length) {
                if (!loop) {
                    alive = false;
                    return;
                }
                // Keeps the overshoot so the loop stays in time: position 101.5 in a clip of 100
                // frames becomes 1.5, not 0.
                position = std::fmod(position, length);
            }
            const int i0 = static_cast<int>(position);
            const float frac = static_cast<float>(position - i0);
            int i1 = i0 + 1;
            // The last frame has no right-hand neighbour. A loop blends into frame 0 to avoid a
            // click; otherwise the frame blends with itself.
            if (i1 >= clipFrames) i1 = loop ? 0 : i0;
            const float* a = d + static_cast<std::ptrdiff_t>(i0) * channels;
            const float* b = d + static_cast<std::ptrdiff_t>(i1) * channels;
            const float l = a[0] + (b[0] - a[0]) * frac;
            // Mono goes to both sides; of more than two channels, the first two are used.
            const float r = channels > 1 ? a[1] + (b[1] - a[1]) * frac : l;
            out[2 * i] += l * gain;
            out[2 * i + 1] += r * gain;
            position += step;
        }
        // Checked again after the block, so a clip that ends exactly on its last frame is reported
        // now and not one block late.
        if (position >= length) {
            if (loop)
                position = std::fmod(position, length);
            else
                alive = false;
        }
    });
    return alive;
}

}  // namespace

void AudioVoice::Render(float* bus, int frames, int outputRate, std::vector<float>& scratch) {
    if (!IsPlaying()) {
        history.WriteSilence(frames);
        return;
    }
    scratch.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    // A muted voice is still rendered at gain 0, so its positions keep moving and unmuting resumes
    // in time.
    const float gain = mute ? 0.0f : volume;
    if (playing && clip &&
        !RenderClip(*clip, position, loop, pitch, gain, outputRate, scratch.data(), frames)) {
        playing = false;
        // Rewound so that the next start begins at the top of the clip.
        position = 0;
    }
    // The index advances only when the one-shot is kept, since erasing moves the next one into the
    // same slot.
    for (std::size_t i = 0; i < oneShots.size();) {
        OneShot& s = oneShots[i];
        if (RenderClip(*s.clip, s.position, false, pitch, gain * s.volumeScale, outputRate, scratch.data(),
                       frames))
            ++i;
        else
            oneShots.erase(oneShots.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The bus may already hold other voices, so it is added to. The separate scratch buffer lets
    // the history record this voice alone.
    for (std::size_t i = 0; i < scratch.size(); ++i) bus[i] += scratch[i];
    history.Write(scratch.data(), frames);
}

}  // namespace engine
