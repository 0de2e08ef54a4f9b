#pragma once
// A short praise over a mini-game's field: a shared burst and one word bubble, randomly mirrored, play
// for `_delay` milliseconds and stop by themselves. Shows may overlap; each stops its own pair.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "ui/components/disappearingbubble/Bubble.h"
#include "ui/components/disappearingbubble/BubbleText.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace UI::Components::DisappearingBubble {

class DisappearingBubble final : public engine::Component {
public:
    void Setup(std::vector<Bubble> bubbles, engine::ParticleSystem* effect, int delay);
    void Seed(std::uint64_t seed) { _random.Seed(seed); }

    void Show();
    // The first bubble with that text; with none, nothing shows and a warning is logged.
    void Show(BubbleText bubbleText);

    void Awake() override;
    void Start() override;

private:
    void StopAll();
    void Play(const Bubble& bubble);

    std::vector<Bubble> _bubbles;
    engine::Ref<engine::ParticleSystem> _effect;
    int _delay = 1000;
    engine::Random _random;
    bool _hasShown = false;
};

}  // namespace UI::Components::DisappearingBubble
