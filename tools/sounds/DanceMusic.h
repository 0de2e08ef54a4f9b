#pragma once
// The music-and-dance game's three dance tracks (about 100, 120 and 128 beats a minute, about 20 s) and
// their beat sheets. Each beat is a long sub-bass kick; everything else sits above 500 Hz or stays quiet,
// so the game's beat detector, which reads the lowest band of a very short spectrum, hears only the kicks.
#include <string>
#include <vector>

namespace Sounds {

class DanceMusic {
public:
    static constexpr int kRate = 22050;
    static constexpr int kTracks = 3;
    // The kick's pitch: at 60 frames a second its phase moves three quarters of a cycle between frames,
    // so of two consecutive 5 ms looks at it at least one lands near a crest.
    static constexpr float kKickHz = 45.0f;
    static constexpr float kKickSeconds = 0.15f;

    struct Track {
        float bpm = 0;
        std::vector<float> samples;      // peak below 1
        std::vector<float> kickSeconds;  // onsets
    };

    static Track Make(int index);
    // {"bpm": ..., "seconds": ..., "kicks": [...]}, the onsets to the millisecond.
    static std::string BeatSheet(const Track& track);
};

}  // namespace Sounds
