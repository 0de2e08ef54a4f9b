/*
 * Rolls the shared random source against a threshold that rises with misses: at 0.25 it goes 0.25,
 * 0.33, 0.44.
 */
#include "foundation/utils/random/PseudoRandomProc.h"

#include "engine/core/Random.h"

namespace Utils::Random {

bool PseudoRandomProc::Proc(float chance) {
    const float r = engine::Random::Shared().Value();
    if (r <= chance / _prevChance) {
        _prevChance = 1.0f;
        return true;
    }
    _prevChance = (1.0f - chance) * _prevChance;
    return false;
}

}  // namespace Utils::Random
