/*
 * Lowers each vertex's weight from 1, the jelly, towards 0, the food, then derives its colour and
 * position from that weight.
 */
#include "care/melting/MorpherJob.h"

#include <algorithm>
#include <cmath>

namespace Game::Melting {

float MorpherJob::CalcDistances(int index) const {
    // The local vertex is placed at the object's position without its rotation or scale.
    const engine::Vector3 v = (*currentVerts)[static_cast<std::size_t>(index)];
    // Grows exponentially: distanceCoef at the heat point itself, about 2.72 times that one unit
    // away.
    return distanceCoef * std::exp((heatPoint - (v + positionObj)).Magnitude());
}

float MorpherJob::CalcWeights(int index, float distance) const {
    const float w = (*baseVertexWeights)[static_cast<std::size_t>(index)];
    const float reach = viewDistance + 2 * viewDistance * evalueteCurveCoef;
    // Beyond reach the bracket turns negative and would raise the weight; the min with the old
    // value prevents that.
    return std::min(w, std::clamp(w - 1.35f * fadeSpeed * deltaTime * (reach - distance), 0.0f, 1.0f));
}

void MorpherJob::CalcColor(int index) const {
    (*colors)[static_cast<std::size_t>(index)] = {0, 0, 0, 1 - (*baseVertexWeights)[static_cast<std::size_t>(index)]};
}

void MorpherJob::Execute(int index) const {
    const auto i = static_cast<std::size_t>(index);
    const float weight = CalcWeights(index, CalcDistances(index));
    (*baseVertexWeights)[i] = weight;
    // Reads the weight just stored, so it must come after the assignment.
    CalcColor(index);
    (*currentVerts)[i] = (*baseVerts)[i] + (*difVertices)[i] * (1 - weight);
}

}  // namespace Game::Melting
