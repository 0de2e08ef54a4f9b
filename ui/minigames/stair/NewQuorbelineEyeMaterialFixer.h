#pragma once
// Keeps the pet's eye texture tiled and offset as set here whenever the eye gets another material (a
// customization change, say): the new one is fixed the frame after the swap.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {
class Renderer;
}

namespace UI::MiniGames::Stair {

class NewQuorbelineEyeMaterialFixer final : public engine::Component {
public:
    void Setup(engine::Vector2 tiling, engine::Vector2 offset);

    void Awake() override;
    void Update() override;

private:
    engine::Vector2 _tiling{1, 1};
    engine::Vector2 _offset{0, 0};
    engine::Ref<engine::Renderer> _renderer;
    // Compared by identity, never dereferenced: a material that went away and one made in its place differ.
    std::uint64_t _material = 0;
};

}  // namespace UI::MiniGames::Stair
