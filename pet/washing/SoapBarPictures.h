#pragma once
// The bars of soap drawn in code until art exists: a rounded bar in the kind's colour with a soft
// highlight, and on the fancy kinds a pattern over its upper half. The lower middle always shows the
// plain bar colour, so a picture tells its kind at a glance.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Game::Services::Washing {

class SoapBarPictures {
public:
    struct Look {
        engine::Color barColor{1, 1, 1, 1};
        // "", "stripes", "stars", "rainbow", "dots" or "spots"; an unknown one draws none.
        std::string pattern;
        engine::Color patternColor{1, 1, 1, 1};
    };

    static constexpr int kSide = 128;

    // The bar on a transparent square of kSide pixels.
    static std::shared_ptr<engine::Texture2D> BarTexture(const Look& look);
    static std::shared_ptr<engine::Sprite> BarSprite(const Look& look);
    // The bar's own surface, edge to edge, for the 3D bar.
    static std::shared_ptr<engine::Texture2D> SurfaceTexture(const Look& look);
    // A toon-shaded bar the hand holds: plain kinds are coloured, patterned ones carry their surface.
    static engine::Prefab BarTemplate(const Look& look, std::string name);
};

}  // namespace Game::Services::Washing
