/*
 * Plays a private copy of the template source from the start of a grab to its end, driven by the
 * manager's events. Initialize makes the copy and LateDispose destroys it; the template itself is
 * never played here.
 */
#include "care/washing/ShoweringSound.h"

#include "care/washing/ShoweringManager.h"
#include "engine/core/Transform.h"

namespace Game::Care::Washing {

void ShoweringSound::Inject(engine::Injector& in) {
    in.Resolve(_showeringManager);
    std::shared_ptr<engine::AudioSource> source;
    if (in.TryResolveId(source, kSourceId)) _showeringSourceTemplate = engine::Ref<engine::AudioSource>(source);
}

void ShoweringSound::Initialize() {
    // Without a template the listeners are still added, and the handlers then find no instance and
    // do nothing.
    if (auto* original = _showeringSourceTemplate.Get()) {
        auto* go = engine::GameObject::Create(original->GetGameObject()->GetName() + " (copy)",
                                              original->GetTransform()->GetParent());
        // This is a local copy of the settings, so turning off play on awake leaves the template
        // as it was and keeps the new source silent until a grab.
        auto settings = original->GetSettings();
        settings.playOnAwake = false;
        _showeringSourceInstance = engine::Ref<engine::AudioSource>(go->AddComponent<engine::AudioSource>(settings));
        _instanceObject = engine::Ref<engine::GameObject>(go);
    }
    _listening = true;
    _showeringManager->OnShoweringStart().AddListener({this, &ShoweringSound::HandleShoweringStart});
    _showeringManager->OnShoweringEnd().AddListener({this, &ShoweringSound::HandleShoweringEnd});
}

void ShoweringSound::LateDispose() {
    if (_listening) {
        _showeringManager->OnShoweringStart().RemoveListener({this, &ShoweringSound::HandleShoweringStart});
        _showeringManager->OnShoweringEnd().RemoveListener({this, &ShoweringSound::HandleShoweringEnd});
    }
    _listening = false;
    // Destroying the object takes its audio source along; the references are cleared so that a
    // repeated call finds nothing to destroy.
    if (auto* go = _instanceObject.Get()) engine::GameObject::Destroy(go);
    _instanceObject = {};
    _showeringSourceInstance = {};
}

void ShoweringSound::HandleShoweringStart(engine::Vector3) {
    if (auto* source = _showeringSourceInstance.Get()) source->Play();
}

void ShoweringSound::HandleShoweringEnd(engine::Vector3) {
    if (auto* source = _showeringSourceInstance.Get()) source->Stop();
}

}  // namespace Game::Care::Washing
