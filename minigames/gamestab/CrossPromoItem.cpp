/*
 * Makes a promotion tile from a template, shows its title and picture and opens its page on a
 * press. Create fills in the texts and addresses after the container has built the object, and
 * Start then reads them, hooks up the button and begins the download. The download runs on its own
 * and may outlast the tile, so it looks the tile up again before it sets the picture.
 */
#include "minigames/gamestab/CrossPromoItem.h"

#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/engine/images/RemoteImageLoader.h"

namespace Game::Services::CrossPromo {

CrossPromoItem* CrossPromoItem::Create(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                       engine::Container& container, std::string imageUrl, std::string title,
                                       std::string promoUrl) {
    engine::InstantiateOptions options;
    options.parent = parent;
    engine::GameObject* root = engine::InstantiatePrefab(container, itemTemplate, options);
    auto* item = root ? root->GetComponent<CrossPromoItem>() : nullptr;
    if (!item) {
        engine::Log::Error("CrossPromoItem: the template \"{}\" made no promotion tile", itemTemplate.name);
        // A template without the component would otherwise leave a stray object under the parent.
        if (root) engine::GameObject::Destroy(root);
        return nullptr;
    }
    // Start reads these members, so they have to be set before it runs.
    item->_imageUrl = std::move(imageUrl);
    item->_title = std::move(title);
    item->_promoUrl = std::move(promoUrl);
    return item;
}

void CrossPromoItem::Inject(engine::Injector& in) {
    // Held weakly, so that a tile does not keep its container alive.
    _container = in.GetContainer().weak_from_this();
    // Optional: without an opener the tile still shows, and a press only logs a warning.
    in.TryResolve(_urlOpener);
}

void CrossPromoItem::Start() {
    if (engine::Text* text = titleText.Get()) text->SetText(_title);
    if (engine::Button* b = button.Get()) _click = b->OnClick().Add([this] { HandlePress(); });
    if (auto container = _container.lock(); container && !_imageUrl.empty())
        LoadPicture(engine::Ref<CrossPromoItem>(this), std::move(container), _imageUrl).Forget();
}

void CrossPromoItem::OnDestroy() {
    // The handler captures this tile, so it must not stay on the button after the tile is gone.
    if (engine::Button* b = button.Get()) b->OnClick().Remove(_click);
    _click = 0;
}

void CrossPromoItem::HandlePress() {
    // A promotion without a page ignores the press silently.
    if (_promoUrl.empty()) return;
    if (!_urlOpener || !_urlOpener->OpenUrl(_promoUrl))
        engine::Log::Warning("CrossPromoItem: the promotion's page could not be opened");
}

// Static, with its arguments taken by value, so that nothing of the tile is touched across the
// wait; the shared pointer keeps the container alive meanwhile.
engine::Task<> CrossPromoItem::LoadPicture(engine::Ref<CrossPromoItem> self,
                                           std::shared_ptr<engine::Container> container, std::string imageUrl) {
    std::shared_ptr<engine::Texture2D> texture;
    // The task is forgotten by Start, so a failure is logged here and the tile keeps its plain
    // look.
    try {
        auto loader = container->Instantiate<::Services::Images::RemoteImageLoader>();
        texture = co_await loader->GetTexture(std::move(imageUrl));
    } catch (const std::exception& e) {
        engine::Log::Warning("CrossPromoItem: the promotion's picture could not be had: {}", e.what());
    }
    CrossPromoItem* item = self.Get();
    if (!item || !texture) co_return;
    if (engine::Image* image = item->picture.Get()) image->SetSprite(engine::Sprite::Create(std::move(texture)));
}

}  // namespace Game::Services::CrossPromo
