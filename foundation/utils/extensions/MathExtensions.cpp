#include "foundation/utils/extensions/MathExtensions.h"

#include <algorithm>

namespace Utils::Extensions {

float MathExtensions::Remap(float value, float inputRangeMin, float inputRangeMax, float targetRangeMin,
                            float targetRangeMax) {
    // 0 / 0 would give NaN, which no clamp removes.
    if (inputRangeMin == inputRangeMax && value == inputRangeMin) return targetRangeMin;
    const float mapped =
        (value - inputRangeMin) / (inputRangeMax - inputRangeMin) * (targetRangeMax - targetRangeMin) +
        targetRangeMin;
    const float low = std::min(targetRangeMin, targetRangeMax);
    const float high = std::max(targetRangeMin, targetRangeMax);
    // An infinite quotient times an empty target range is NaN too; the range's one value is the answer.
    if (mapped != mapped) return targetRangeMin;
    return std::clamp(mapped, low, high);
}

int MathExtensions::Modulo(int x, int m) {
    if (m == 0) return x;
    if (m == -1) return 0;  // the minimum int % -1 overflows
    int r = x % m;
    if (r < 0) r += m;
    return r;
}

}  // namespace Utils::Extensions
