#pragma once
// The bubble game's generated art, read from assets/minigames/bubbles/BubblesArt.json: glossy bubbles in
// each colour, the candidate and chosen rings, the shine of a blink, burst droplets and the honeycomb plate.
// The same file always gives the same art.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Game::MiniGames::ZuzazuZoziz {

class BubblesArt {
public:
    static constexpr std::string_view kAssetPath = "minigames/bubbles/BubblesArt.json";
    static constexpr std::string_view kAnimatorPath = "animators/Bubble.json";
    static constexpr int kBubblePixels = 128;  // one world unit

    struct Tuning {
        float cameraSize = 8;
        float cameraY = 0;  // above the board's centre, so that the board sits below the score and the bar
        engine::Color background{0.12f, 0.16f, 0.3f, 1};
        engine::Color plate{0.2f, 0.26f, 0.45f, 1};
        engine::Color plateCell{0.27f, 0.34f, 0.56f, 1};
        engine::Color candidateRing{1, 1, 1, 1};
        engine::Color chosenRing{1, 0.85f, 0.1f, 1};
    };

    // Throws std::runtime_error naming the file for a missing or bad one.
    static BubblesArt Load(const std::filesystem::path& path);
    static std::shared_ptr<const BubblesArt> Shared(const std::filesystem::path& assetsRoot);

    const Tuning& Values() const { return _tuning; }
    std::shared_ptr<engine::Sprite> Bubble(engine::Color color) const;
    std::shared_ptr<engine::Sprite> RingSprite() const;
    std::shared_ptr<engine::Sprite> Shine() const;
    std::shared_ptr<engine::Sprite> HexCell() const;
    std::shared_ptr<engine::Material> DropletMaterial() const;

private:
    Tuning _tuning;
};

}  // namespace Game::MiniGames::ZuzazuZoziz
