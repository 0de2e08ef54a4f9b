/*
 * Plays a shared effect together with one word bubble and stops both after a delay. The two Show
 * overloads pick a bubble, at random or by its text, and pass it to Play, which also starts the
 * routine that stops the pair. Setup supplies the bubbles, the effect and the delay, and silences
 * everything at once.
 */
#include "ui/components/disappearingbubble/DisappearingBubble.h"

#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace UI::Components::DisappearingBubble {

void DisappearingBubble::Setup(std::vector<Bubble> bubbles, engine::ParticleSystem* effect, int delay) {
    _bubbles = std::move(bubbles);
    _effect = effect;
    _delay = delay;
    StopAll();
}

void DisappearingBubble::Awake() { _random.Seed(engine::Random::Shared().NextBits()); }

// The effects play as they are enabled; nothing shows until asked.
void DisappearingBubble::Start() {
    // A Show may come before Start; without the flag, Start would cut that praise off.
    if (!_hasShown) StopAll();
}

void DisappearingBubble::StopAll() {
    if (engine::ParticleSystem* effect = _effect.Get()) effect->Stop();
    for (const Bubble& bubble : _bubbles)
        if (engine::ParticleSystem* system = bubble.particleSystem.Get()) system->Stop();
}

void DisappearingBubble::Show() {
    if (_bubbles.empty()) return;
    // The upper bound is exclusive, so three bubbles give an index of 0, 1 or 2.
    const int index = _random.Range(0, static_cast<int>(_bubbles.size()));
    Play(_bubbles[static_cast<std::size_t>(index)]);
}

void DisappearingBubble::Show(BubbleText bubbleText) {
    for (const Bubble& bubble : _bubbles)
        if (bubble.bubbleText == bubbleText) {
            Play(bubble);
            return;
        }
    engine::Log::Warning("No bubble for the text {}", static_cast<int>(bubbleText));
}

void DisappearingBubble::Play(const Bubble& bubble) {
    _hasShown = true;
    // Gives 0 or 1, used directly as the flip amount of the child effect.
    const int mirror = _random.Range(0, 2);
    engine::ParticleSystem* system = bubble.particleSystem.Get();
    if (system && system->GetTransform()->GetChildCount() > 0)
        if (auto* mirrored = system->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::ParticleSystem>())
            mirrored->Main().flipRotation = static_cast<float>(mirror);
    if (engine::ParticleSystem* effect = _effect.Get()) effect->Play();
    if (system) system->Play();
    // The routine gets its own copies, so a later Setup cannot change which pair this show stops.
    // Each is looked up again after the wait, as it may be gone by then.
    engine::Ref<engine::ParticleSystem> effect = _effect;
    engine::Ref<engine::ParticleSystem> word = bubble.particleSystem;
    const int delay = _delay;
    engine::Routines::Start(this, [effect, word, delay]() -> engine::Task<> {
        co_await engine::DelayMs(delay);
        if (engine::ParticleSystem* e = effect.Get()) e->Stop();
        if (engine::ParticleSystem* w = word.Get()) w->Stop();
    }).Forget();
}

}  // namespace UI::Components::DisappearingBubble
