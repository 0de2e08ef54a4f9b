#pragma once
// A ribbon along the path the object moved over the last `time` seconds (scaled time). A point is
// added when the object has moved minVertexDistance from the last one; points older than `time` drop
// off. Width and colour go from start at the object to end at the oldest point.
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    float GetTime() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float GetMinVertexDistance() const { return minDistance_; }
    void SetMinVertexDistance(float d) { minDistance_ = d; }
    bool GetEmitting() const { return emitting_; }
    void SetEmitting(bool e) { emitting_ = e; }

    float GetStartWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float GetEndWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    void SetWidth(float start, float end) { startWidth_ = start, endWidth_ = end; }
    Color GetStartColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color GetEndColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    void SetColors(Color start, Color end) { startColor_ = start, endColor_ = end; }

    // Forgets the path (for moving the object without leaving a streak).
    void Clear() { points_.clear(); }
    // Stored points, oldest first (the live head is not included).
    int GetPositionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int i) const;

    Bounds GetBounds() const override;
    void LateUpdate() override;

protected:
    const std::shared_ptr<Material>& DefaultMaterial() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawCall>& out) override;

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Vector3> PathWithHead() const;

    std::vector<Point> points_;
    float time_ = 5.0f;
    float minDistance_ = 0.1f;
    bool emitting_ = true;
    float startWidth_ = 0.2f;
    float endWidth_ = 0.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color(1, 1, 1, 0);
    Mesh mesh_;
};

}  // namespace engine
