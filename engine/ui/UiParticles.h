#pragma once
// Draws the ParticleSystem of its object inside its canvas, in the canvas's drawing order, instead of
// through the cameras: sparkles and shine on interface elements. Particles are quads of the sprite in
// the object's local (canvas) units, simulated in local space; the world renderer is switched off.
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

class UiParticles final : public Graphic {
public:
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

protected:
    void PopulateMesh(UiGeometry& out, const Rect& rect, float pixelScale) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Ref<ParticleSystem> system_;
};

}  // namespace engine
