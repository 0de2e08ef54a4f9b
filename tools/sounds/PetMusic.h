#pragma once
// The home scene's music: seamless loops of melody, bass and soft percussion. Every note that rings past
// the loop's end is folded back onto its start, so the last sample runs on into the first.
#include <vector>

namespace Sounds {

class PetMusic {
public:
    static constexpr int kRate = 22050;

    // The day tracks, 0 to 2, and the sleep lullaby. Peak 0.8.
    static std::vector<float> DayTrack(int index);
    static std::vector<float> Lullaby();
};

}  // namespace Sounds
