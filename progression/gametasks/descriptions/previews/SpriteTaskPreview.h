#pragma once
// A preview that loads its picture through its own sprite containers, released when it is destroyed; the
// image keeps its authored look until the sprite has arrived, then shows it fully opaque.
#include <memory>

#include "contracts/foundation/engine/assets/AssetReference.h"
#include "contracts/progression/gametasks/preview/GameTaskPreview.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/engine/assets/PersistentAssetContainersProvider.h"

namespace Game::Services::GameTasks::Previews {

class SpriteTaskPreview : public Game::GameTasks::Preview::GameTaskPreview {
public:
    using SpriteReference = ::Services::Assets::AssetReferenceT<engine::Sprite>;
    using SpritesProvider =
        ::Services::Assets::PersistentAssetContainersProvider<SpriteReference, engine::Sprite>;

    engine::Ref<engine::Image> _image;

    void Inject(engine::Injector& in) override;
    void OnDestroy() override;

protected:
    // Shows the picture once it has loaded; nothing for no reference.
    void LoadAndShow(std::shared_ptr<SpriteReference> reference);
    void Show(const std::shared_ptr<engine::Sprite>& sprite);

    std::weak_ptr<engine::Container> _container;

private:
    engine::Task<> Load(std::shared_ptr<SpriteReference> reference);

    std::shared_ptr<SpritesProvider> _spritesProvider;
};

}  // namespace Game::Services::GameTasks::Previews
