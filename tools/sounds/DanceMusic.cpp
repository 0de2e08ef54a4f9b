#include "tools/sounds/DanceMusic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/sounds/SoundRandom.h"

namespace Sounds {
namespace {

constexpr float kTwoPi = 6.2831853f;

float Pitch(int semitonesAboveC5) { return 523.25f * std::pow(2.0f, static_cast<float>(semitonesAboveC5) / 12.0f); }

class Canvas {
public:
    explicit Canvas(std::size_t length) : out_(length, 0.0f) {}

    // A sine held at full strength, with a short rise and a short fall so it neither clicks nor rings.
    void Kick(float at) {
        const int start = Index(at);
        const int count = static_cast<int>(DanceMusic::kKickSeconds * DanceMusic::kRate);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / DanceMusic::kRate;
            const float rise = std::min(1.0f, t / 0.003f);
            const float fall = std::clamp((DanceMusic::kKickSeconds - t) / 0.03f, 0.0f, 1.0f);
            Add(start + i, 0.55f * rise * fall * std::sin(kTwoPi * DanceMusic::kKickHz * t));
        }
    }

    // A plucked note: square and sine, decaying.
    void Pluck(float at, float seconds, float hz, float amplitude, float decay) {
        const int start = Index(at);
        const int count = static_cast<int>(seconds * DanceMusic::kRate);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / DanceMusic::kRate;
            const float env = std::min(1.0f, t / 0.003f) * std::exp(-t * decay) *
                              std::clamp((seconds - t) / 0.01f, 0.0f, 1.0f);
            const float phase = std::fmod(hz * t, 1.0f);
            const float wave = 0.3f * (phase < 0.5f ? 1.0f : -1.0f) + 0.7f * std::sin(kTwoPi * hz * t);
            Add(start + i, amplitude * env * wave);
        }
    }

    // A closed hat: noise with its low part taken out.
    void Hat(float at, float amplitude, SoundRandom& random) {
        const int start = Index(at);
        const int count = static_cast<int>(0.035f * DanceMusic::kRate);
        float previous = 0;
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / DanceMusic::kRate;
            const float n = random.Noise();
            Add(start + i, amplitude * std::exp(-t * 90.0f) * (n - previous) * 0.5f);
            previous = n;
        }
    }

    std::vector<float> Take() {
        for (float& v : out_) v = std::clamp(v, -0.95f, 0.95f);
        return std::move(out_);
    }

private:
    static int Index(float seconds) { return static_cast<int>(std::lround(seconds * DanceMusic::kRate)); }
    void Add(int i, float v) {
        if (i >= 0 && static_cast<std::size_t>(i) < out_.size()) out_[static_cast<std::size_t>(i)] += v;
    }
    std::vector<float> out_;
};

}  // namespace

DanceMusic::Track DanceMusic::Make(int index) {
    const float bpms[kTracks] = {100, 120, 128};
    // Each track's chord roots, one a bar (semitones above C5), and its lead's scale.
    const int roots[kTracks][4] = {{0, -3, 5, 7}, {-3, 5, 0, 7}, {2, -2, 0, 5}};
    const int scale[7] = {0, 2, 4, 7, 9, 12, 14};
    Track track;
    track.bpm = bpms[std::clamp(index, 0, kTracks - 1)];
    const float beat = 60.0f / track.bpm;
    const int beats = static_cast<int>(std::lround(20.0f / beat));
    Canvas canvas(static_cast<std::size_t>(std::lround(static_cast<float>(beats) * beat * kRate)));
    SoundRandom random(6100 + static_cast<std::uint64_t>(index));
    // The track opens with a beat of hats and chords; the kicks start on the second beat and stop a beat
    // before the end, so none is cut.
    for (int b = 0; b < beats; ++b) {
        const float at = static_cast<float>(b) * beat;
        if (b >= 1 && b < beats - 1) {
            canvas.Kick(at);
            track.kickSeconds.push_back(at);
        }
        const int root = roots[index][(b / 4) % 4];
        // The quiet bass on the off-beat, the chord stab over it, the hats on every eighth.
        canvas.Pluck(at + beat * 0.5f, beat * 0.4f, Pitch(root - 24), 0.05f, 6.0f);
        for (int third : {0, 4, 7}) canvas.Pluck(at + beat * 0.5f, beat * 0.35f, Pitch(root + third), 0.05f, 9.0f);
        canvas.Hat(at, 0.12f, random);
        canvas.Hat(at + beat * 0.5f, 0.2f, random);
        // The lead: two notes a beat from the scale, now and then a rest.
        for (int half = 0; half < 2; ++half) {
            if (random.Next() < 0.25) continue;
            const int note = scale[static_cast<int>(random.Next() * 7)];
            canvas.Pluck(at + beat * 0.5f * static_cast<float>(half), beat * 0.45f, Pitch(root + note + 12), 0.09f, 5.0f);
        }
    }
    track.samples = canvas.Take();
    return track;
}

std::string DanceMusic::BeatSheet(const Track& track) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "{\"bpm\": %.0f, \"seconds\": %.3f, \"kicks\": [",
                  static_cast<double>(track.bpm), static_cast<double>(track.samples.size()) / kRate);
    std::string out = buffer;
    for (std::size_t i = 0; i < track.kickSeconds.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%s%.3f", i ? ", " : "", static_cast<double>(track.kickSeconds[i]));
        out += buffer;
    }
    return out + "]}\n";
}

}  // namespace Sounds
