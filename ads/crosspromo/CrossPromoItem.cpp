#include "ads/crosspromo/CrossPromoItem.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "ads/crosspromo/CrossPromoPicture.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::Services::CrossPromo {

CrossPromoItem* CrossPromoItem::CreateFromTemplate(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                                   engine::Container& container, std::string imageUrl,
                                                   std::string title, std::string promoUrl) {
    auto child = container.CreateSubContainer();
    child->BindValue<std::string>(std::move(imageUrl)).WithId(IMAGE_URL);
    child->BindValue<std::string>(std::move(title)).WithId(TITLE);
    child->BindValue<std::string>(std::move(promoUrl)).WithId(PROMO_URL);
    engine::InstantiateOptions options;
    options.parent = parent;
    engine::GameObject* root = engine::InstantiatePrefab(*child, itemTemplate, options);
    auto* item = root ? root->GetComponent<CrossPromoItem>() : nullptr;
    if (!item) {
        engine::Log::Error("CrossPromoItem: the template \"{}\" made no promotion tile", itemTemplate.name);
        if (root) engine::GameObject::Destroy(root);
        return nullptr;
    }
    item->_ownContainer = child;
    return item;
}

void CrossPromoItem::Inject(engine::Injector& in) {
    in.TryResolve(_analyticsService);
    in.TryResolve(_urlOpener);
    in.TryResolveId(_promoImageURL, IMAGE_URL);
    in.TryResolveId(_promoUrl, PROMO_URL);
    in.TryResolveId(_promoTitle, TITLE);
    _container = in.GetContainer().weak_from_this();
}

void CrossPromoItem::Start() {
    if (engine::Button* b = _button.Get()) _click = b->OnClick().Add([this] { HandleClick(); });
    if (engine::GameObject* loader = _loaderAlert.Get()) loader->SetActive(true);
    // The title does not wait for the picture, which may never come.
    if (engine::Text* text = _titleText.Get()) text->SetText(_promoTitle);
    LoadPicture(this, _container, _promoImageURL).Forget();
}

void CrossPromoItem::OnDestroy() {
    if (engine::Button* b = _button.Get()) b->OnClick().Remove(_click);
    _click = 0;
    _texture.reset();
}

void CrossPromoItem::HandleClick() {
    if (_analyticsService)
        _analyticsService->TrackEvent("cross_promo_item", "promo_click", nlohmann::ordered_json{{"name", _promoTitle}});
    if (_promoUrl.empty()) return;
    if (!_urlOpener || !_urlOpener->OpenUrl(_promoUrl))
        engine::Log::Warning("CrossPromoItem: the promotion's link could not be opened");
}

engine::Task<> CrossPromoItem::LoadPicture(engine::Ref<CrossPromoItem> self, std::weak_ptr<engine::Container> container,
                                           std::string imageUrl) {
    std::shared_ptr<engine::Texture2D> texture = co_await CrossPromoPicture::Load(std::move(container), std::move(imageUrl));
    CrossPromoItem* item = self.Get();
    if (!item || !texture) co_return;
    item->_texture = texture;
    CrossPromoPicture::Show(item->_thumpnailImage.Get(), item->_aspectRatioFitter.Get(), std::move(texture));
    if (engine::GameObject* loader = item->_loaderAlert.Get()) loader->SetActive(false);
}

}  // namespace Game::Services::CrossPromo
