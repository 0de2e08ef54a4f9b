#pragma once
// A chance roll whose odds grow after every miss, so long dry streaks cannot happen: after k misses in a
// row the threshold is chance / (1 - chance)^k, which passes 1 after a bounded run. A success resets it.
// Draws come from the shared random source.
namespace Utils::Random {

class PseudoRandomProc {
public:
    explicit PseudoRandomProc(float defaultChance) : _defaultChance(defaultChance) {}

    bool Proc() { return Proc(_defaultChance); }
    bool Proc(float chance);

    void Reset() { _prevChance = 1.0f; }
    void Reset(float defaultChance) {
        _defaultChance = defaultChance;
        _prevChance = 1.0f;
    }

private:
    float _prevChance = 1.0f;  // the product of (1 - chance) over the misses since the last success
    float _defaultChance;
};

}  // namespace Utils::Random
