#pragma once
// What the promotion modal and tiles share: a turning ring shown while a picture loads, the picture fetched
// through a remote image loader of its own, and the picture shown enveloping its frame.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace engine {
class AspectRatioFitter;
class Container;
class RawImage;
class Texture2D;
class Transform;
}  // namespace engine

namespace Game::Services::CrossPromo {

class PromoSpinner final : public engine::Component {
public:
    float speed = -360;  // degrees per second; negative turns clockwise

    void Update() override;
    // A ring with a bright arc, centred under `parent`; inactive until shown.
    static PromoSpinner* Build(engine::Transform* parent, float diameter);
};

class CrossPromoPicture {
public:
    // Null when the picture can be had neither from disk nor from the web, or nothing can fetch it.
    static engine::Task<std::shared_ptr<engine::Texture2D>> Load(std::weak_ptr<engine::Container> container,
                                                                 std::string imageUrl);
    // Shows the texture in `image`, which the fitter keeps at its shape, covering its parent.
    static void Show(engine::RawImage* image, engine::AspectRatioFitter* fitter,
                     std::shared_ptr<engine::Texture2D> texture);
};

}  // namespace Game::Services::CrossPromo
