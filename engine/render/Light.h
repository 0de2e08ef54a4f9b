#pragma once
// A directional light: it shines along its object's forward axis. Lit shaders use the brightest
// enabled one, plus the ambient colour (RenderSettings).
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Graphics;

enum class LightType { Directional };

class Light : public Component {
public:
    LightType GetType() const { return LightType::Directional; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float GetIntensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Graphics* graphics_ = nullptr;
    Color color_ = Color::White();
    float intensity_ = 1.0f;
};

}  // namespace engine
