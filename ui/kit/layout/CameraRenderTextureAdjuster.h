#pragma once
// Points the camera of its object at a render texture.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class RenderTexture;
}

namespace UI::Kit::Layout {

class CameraRenderTextureAdjuster final : public engine::Component {
public:
    void SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture) {
        _renderTexture = std::move(texture);
    }
    void Awake() override;

private:
    std::shared_ptr<engine::RenderTexture> _renderTexture;
};

}  // namespace UI::Kit::Layout
