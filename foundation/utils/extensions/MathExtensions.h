#pragma once

namespace Utils::Extensions {

class MathExtensions {
public:
    // Maps value from the input range onto the target range, clamped to the target range (whichever way
    // round its bounds are given). An empty input range maps its one value to targetRangeMin.
    static float Remap(float value, float inputRangeMin, float inputRangeMax, float targetRangeMin,
                       float targetRangeMax);
    // The remainder of x / m moved into [0, m) for positive m. m = 0 gives x; m = -1 gives 0.
    static int Modulo(int x, int m);
};

}  // namespace Utils::Extensions
