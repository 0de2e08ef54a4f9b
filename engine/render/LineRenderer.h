#pragma once
// A ribbon through a list of points, facing the camera, with width and colour going from start to end.
// Points are world positions unless useWorldSpace is off (then they are in the object's space).
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer();

    int GetPositionCount() const { return static_cast<int>(points_.size()); }
    void SetPositionCount(int n) { points_.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    Vector3 GetPosition(int i) const;
    void SetPosition(int i, Vector3 p);  // out of range: ignored with a warning
    const std::vector<Vector3>& GetPositions() const { return points_; }
    void SetPositions(std::vector<Vector3> p) { points_ = std::move(p); }
    bool GetUseWorldSpace() const { return worldSpace_; }
    void SetUseWorldSpace(bool w) { worldSpace_ = w; }
    bool GetLoop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }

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

    Bounds GetBounds() const override;

protected:
    const std::shared_ptr<Material>& DefaultMaterial() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawCall>& out) override;

private:
    std::vector<Vector3> WorldPoints() const;

    std::vector<Vector3> points_;
    bool worldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    Mesh mesh_;
};

}  // namespace engine
