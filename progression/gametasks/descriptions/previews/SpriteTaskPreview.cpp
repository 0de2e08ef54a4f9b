/*
 * Loads a sprite in a coroutine and shows it on the preview's image. Inject must run before the
 * first load, because the sprite provider is created from the stored container on demand and then
 * reused until OnDestroy releases it.
 */
#include "progression/gametasks/descriptions/previews/SpriteTaskPreview.h"

#include <utility>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Game::Services::GameTasks::Previews {

void SpriteTaskPreview::Inject(engine::Injector& in) {
    // Held weakly so that a preview does not keep the container alive; users must lock it and cope
    // with null.
    _container = in.GetContainer().weak_from_this();
}

void SpriteTaskPreview::OnDestroy() {
    if (_spritesProvider) _spritesProvider->ReleaseContainers();
    _spritesProvider.reset();
}

void SpriteTaskPreview::LoadAndShow(std::shared_ptr<SpriteReference> reference) {
    if (!reference) return;
    engine::Routines::Start(this, [this, reference = std::move(reference)]() {
        return Load(reference);
    }).Forget();
}

engine::Task<> SpriteTaskPreview::Load(std::shared_ptr<SpriteReference> reference) {
    if (!_spritesProvider) {
        auto container = _container.lock();
        if (!container) co_return;
        _spritesProvider = container->Instantiate<SpritesProvider>();
    }
    // This local copy keeps the provider alive across the wait, even if OnDestroy resets the
    // member meanwhile.
    auto provider = _spritesProvider;
    auto loaded = co_await provider->GetContainer(std::move(reference));
    if (loaded) Show(loaded->Asset());
}

void SpriteTaskPreview::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Image* image = _image.Get();
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    engine::Color color = image->GetColor();
    color.a = 1;
    image->SetColor(color);
}

}  // namespace Game::Services::GameTasks::Previews
