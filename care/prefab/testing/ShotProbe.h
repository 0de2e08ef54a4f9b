#pragma once
// Reads a screenshot at world points, as the camera that took it saw them.
#include <algorithm>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

namespace Game::Care::Testing {

class ShotProbe {
public:
    static engine::Color At(const engine::Camera& camera, const engine::Texture2D& shot, engine::Vector3 world) {
        const engine::Vector3 s = camera.WorldToScreenPoint(world);
        return shot.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // The mean grey of a box of world half-size r round a point.
    static float Grey(const engine::Camera& camera, const engine::Texture2D& shot, engine::Vector3 world, float r) {
        const engine::Vector3 a = camera.WorldToScreenPoint(world - engine::Vector3(r, r, 0));
        const engine::Vector3 b = camera.WorldToScreenPoint(world + engine::Vector3(r, r, 0));
        float sum = 0;
        int n = 0;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y <= static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x <= static_cast<int>(std::max(a.x, b.x)); ++x) {
                sum += shot.GetPixel(x, y).Grayscale();
                ++n;
            }
        return n ? sum / static_cast<float>(n) : 0;
    }
};

}  // namespace Game::Care::Testing
