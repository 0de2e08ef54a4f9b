#pragma once
// One promoted app's tile, on the promotion screen or among the games tab's tiles: its picture over a
// turning loader, its title (shown at once, whether or not the picture comes), and a tap that reports the
// click and opens its link. Its three strings come from the container it is made in.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"

namespace engine {
class AspectRatioFitter;
class Button;
class Container;
class GameObject;
class IUrlOpener;
class RawImage;
class Text;
class Texture2D;
class Transform;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}

namespace Game::Services::CrossPromo {

class CrossPromoItem final : public engine::Component {
public:
    static constexpr const char* IMAGE_URL = "CrossPromoItem/IMAGE_URL";
    static constexpr const char* PROMO_URL = "CrossPromoItem/PROMO_URL";
    static constexpr const char* TITLE = "CrossPromoItem/TITLE";

    // Instantiates the template (which carries a CrossPromoItem) under `parent` in a child of `container`
    // holding the three strings; null, logged, when the template makes no tile.
    static CrossPromoItem* CreateFromTemplate(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                              engine::Container& container, std::string imageUrl,
                                              std::string title, std::string promoUrl);

    // Set by the template.
    engine::Ref<engine::AspectRatioFitter> _aspectRatioFitter;
    engine::Ref<engine::RawImage> _thumpnailImage;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _loaderAlert;

    const std::string& Title() const { return _promoTitle; }
    const std::string& PromoUrl() const { return _promoUrl; }
    const std::string& ImageUrl() const { return _promoImageURL; }
    bool HasPicture() const { return _texture != nullptr; }

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;
    void HandleClick();

private:
    static engine::Task<> LoadPicture(engine::Ref<CrossPromoItem> self, std::weak_ptr<engine::Container> container,
                                      std::string imageUrl);

    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    std::weak_ptr<engine::Container> _container;
    // The child made for the strings, kept while the tile lives.
    std::shared_ptr<engine::Container> _ownContainer;
    std::string _promoImageURL;
    std::string _promoUrl;
    std::string _promoTitle;
    std::shared_ptr<engine::Texture2D> _texture;
    engine::Callbacks<>::Id _click = 0;
};

}  // namespace Game::Services::CrossPromo
