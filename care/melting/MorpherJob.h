#pragma once
// One frame of melting for one vertex: the closer the heat point, the faster the vertex turns from the
// jelly towards the food, and it never turns back. Reads and writes only its own index of the arrays,
// so batches run in parallel.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Game::Melting {

struct MorpherJob {
    std::vector<float>* baseVertexWeights = nullptr;
    std::vector<engine::Vector3>* currentVerts = nullptr;
    float distanceCoef = 0;
    engine::Vector3 heatPoint;
    engine::Vector3 positionObj;
    float deltaTime = 0;
    float viewDistance = 0;
    float fadeSpeed = 0;
    float evalueteCurveCoef = 0;
    const std::vector<engine::Vector3>* baseVerts = nullptr;
    const std::vector<engine::Vector3>* difVertices = nullptr;
    std::vector<engine::Color>* colors = nullptr;

    void Execute(int index) const;
    float CalcDistances(int index) const;
    float CalcWeights(int index, float distance) const;
    void CalcColor(int index) const;
};

}  // namespace Game::Melting
