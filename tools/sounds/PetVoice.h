#pragma once
// The pet's voice: babble phrases of a few syllables, each a vowel sung through its formants with a
// bright pitch that rises and falls over the phrase, and the crunch of its chewing.
#include <cstdint>
#include <vector>

namespace Sounds {

class PetVoice {
public:
    static constexpr int kRate = 22050;

    // A phrase of `syllables` syllables; the seed picks its vowels, consonants and melody. Peak 0.7.
    static std::vector<float> Phrase(std::uint64_t seed, int syllables, float basePitchHz);
    // One bite: crackles over a soft thump, about a third of a second.
    static std::vector<float> Chewing(std::uint64_t seed);
};

}  // namespace Sounds
