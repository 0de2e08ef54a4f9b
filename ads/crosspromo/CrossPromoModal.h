#pragma once
// The promotion shown in an interstitial's place: the configured app's picture over a turning loader, its
// title above or below it, a button that opens its link, and close buttons that appear after
// "crossPromoCloseButtonDelay" seconds. ModalClosed completes with true once either button has closed it
// (and when the modal goes without being closed, so no request waits for ever). Only the first press acts.
#include <memory>
#include <string>

#include "contracts/ads/crosspromo/CrossPromoMiniGamesData.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/SharedTask.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/modals/DefaultModal.h"

namespace engine {
class AspectRatioFitter;
class Button;
class Container;
class GameObject;
class IUrlOpener;
class RawImage;
class RectTransform;
class Text;
class Texture2D;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::Services::CrossPromo {

class ICrossPromoService;

class CrossPromoModal final : public UI::Modals::DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<CrossPromoModal> TypeName{"Game.Services.CrossPromo.CrossPromoModal"};
    static constexpr const char* kCloseButtonDelayKey = "crossPromoCloseButtonDelay";

    static engine::Prefab Prefab();

    // Set by the prefab.
    engine::Ref<engine::RawImage> _promoImage;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Button> _promoButton;
    engine::Ref<engine::RectTransform> _topTitleTransform;
    engine::Ref<engine::RectTransform> _bottomTitleTransform;
    engine::Ref<engine::AspectRatioFitter> _aspectRatioFitter;
    engine::Ref<engine::GameObject> _loaderAlert;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;
    void HandleCloseButtonClick() override;
    void HandlePromoButtonClick();

    engine::SharedTask<bool> ModalClosed() const { return _modalClosed.GetTask(); }
    bool HasPicture() const { return _texture != nullptr; }

private:
    static engine::Task<> LoadPicture(engine::Ref<CrossPromoModal> self, std::weak_ptr<engine::Container> container,
                                      std::string imageUrl);

    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<ICrossPromoService> _crossPromoService;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    std::shared_ptr<engine::Container> _container;
    engine::CompletionSource<bool> _modalClosed;
    CrossPromoData _crossPromoData;
    std::shared_ptr<engine::Texture2D> _texture;
    bool _showTitleAtTop = false;
    std::string _promoUrl;
    std::string _title;
    int _closeButtonDelay = 0;
};

}  // namespace Game::Services::CrossPromo
