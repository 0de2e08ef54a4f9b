#pragma once
// A promoted app among the games tab's tiles: its title, its picture fetched by address (the tile stays
// plain while there is none), and a press that opens its page.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"

namespace engine {
class Button;
class Container;
class Image;
class IUrlOpener;
class Text;
class Transform;
}  // namespace engine

namespace Game::Services::CrossPromo {

class CrossPromoItem final : public engine::Component {
public:
    static CrossPromoItem* Create(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                  engine::Container& container, std::string imageUrl, std::string title,
                                  std::string promoUrl);

    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> button;

    const std::string& Title() const { return _title; }
    const std::string& PromoUrl() const { return _promoUrl; }
    const std::string& ImageUrl() const { return _imageUrl; }

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;
    void HandlePress();

private:
    static engine::Task<> LoadPicture(engine::Ref<CrossPromoItem> self, std::shared_ptr<engine::Container> container,
                                      std::string imageUrl);

    std::string _imageUrl;
    std::string _title;
    std::string _promoUrl;
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    engine::Callbacks<>::Id _click = 0;
};

}  // namespace Game::Services::CrossPromo
