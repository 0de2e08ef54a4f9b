/*
 * Plays one randomly chosen pop each time ShoweringManager reports a bubble pop. Inject collects
 * the template sources, Initialize clones them and subscribes, and LateDispose undoes both, so
 * they must run in that order. The handler plays the clones only; the templates just supply
 * settings, name and parent.
 */
#include "care/washing/BubblesPopSound.h"

#include "care/washing/ShoweringManager.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Game::Care::Washing {

void BubblesPopSound::Inject(engine::Injector& in) {
    in.Resolve(_showeringManager);
    std::vector<std::shared_ptr<engine::AudioSource>> sources;
    in.ResolveId(sources, kSourcesId);
    for (const auto& source : sources)
        if (source) _bubblePopSourcesTemplates.emplace_back(source);
}

void BubblesPopSound::Initialize() {
    for (const auto& ref : _bubblePopSourcesTemplates) {
        auto* original = ref.Get();
        // A template destroyed since injection is passed over, so there may be fewer clones than
        // templates.
        if (!original) continue;
        auto* go = engine::GameObject::Create(original->GetGameObject()->GetName() + " (copy)",
                                              original->GetTransform()->GetParent());
        auto settings = original->GetSettings();
        settings.playOnAwake = false;
        _bubblePopSourcesInstances.emplace_back(go->AddComponent<engine::AudioSource>(settings));
    }
    _listening = true;
    _showeringManager->OnBubblePop().AddListener({this, &BubblesPopSound::HandleBubblePop});
}

void BubblesPopSound::LateDispose() {
    // The flag keeps a dispose without a prior Initialize, or a second dispose, from touching the
    // event.
    if (_listening) _showeringManager->OnBubblePop().RemoveListener({this, &BubblesPopSound::HandleBubblePop});
    _listening = false;
    for (const auto& ref : _bubblePopSourcesInstances)
        if (auto* source = ref.Get()) engine::GameObject::Destroy(source->GetGameObject());
    _bubblePopSourcesInstances.clear();
}

void BubblesPopSound::HandleBubblePop(engine::Vector3) {
    if (_bubblePopSourcesInstances.empty()) return;
    // The pick is used directly as an index, so it has to stay within 0 to size - 1.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(_bubblePopSourcesInstances.size()));
    if (auto* source = _bubblePopSourcesInstances[static_cast<std::size_t>(pick)].Get()) source->Play();
}

}  // namespace Game::Care::Washing
