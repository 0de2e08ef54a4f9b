#include "ads/crosspromo/CrossPromoModal.h"

#include <algorithm>
#include <utility>

#include "ads/crosspromo/CrossPromoPicture.h"
#include "contracts/ads/crosspromo/ICrossPromoService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/app/RemoteValueReader.h"

namespace Game::Services::CrossPromo {

namespace {
constexpr const char* kCategory = "cross_promo_popup";
}

void CrossPromoModal::Inject(engine::Injector& in) {
    in.TryResolve(_analyticsService);
    in.Resolve(_remoteConfigService);
    in.Resolve(_crossPromoService);
    in.TryResolve(_urlOpener);
    // The queue's child container for this modal lives as long as the modal holds it.
    _container = in.GetContainer().shared_from_this();
    const std::int64_t delay =
        ::Services::RemoteValueReader::ReadLong(_remoteConfigService->GetValue(kCloseButtonDelayKey));
    _closeButtonDelay = static_cast<int>(std::clamp<std::int64_t>(delay, 0, 3600));
    const CrossPromoPopupData& popup = _crossPromoService->GetCrossPromoPopupData();
    _crossPromoData = popup.CrossPromoData;
    _showTitleAtTop = popup.showTitleAtTop;
}

void CrossPromoModal::Start() {
    DefaultModal::Start();
    HideCloseButtonsFor(_closeButtonDelay);

    _title = _crossPromoData.Title;
    if (engine::Text* title = _titleText.Get()) {
        title->SetText(_title);
        engine::RectTransform* slot = (_showTitleAtTop ? _topTitleTransform : _bottomTitleTransform).Get();
        if (slot) {
            title->GetTransform()->SetParent(slot->GetTransform(), false);
            title->GetRectTransform()->SetAnchoredPosition({0, 0});
        }
    }

    if (engine::GameObject* loader = _loaderAlert.Get()) loader->SetActive(true);
    _promoUrl = _crossPromoData.PromoUrl;
    if (engine::Button* promo = _promoButton.Get()) promo->OnClick().Add([this] { HandlePromoButtonClick(); });
    LoadPicture(this, _container, _crossPromoData.ImageUrl).Forget();
}

void CrossPromoModal::OnDestroy() {
    _texture.reset();
    _container.reset();
    _modalClosed.TrySetResult(true);
}

engine::Task<> CrossPromoModal::LoadPicture(engine::Ref<CrossPromoModal> self,
                                            std::weak_ptr<engine::Container> container, std::string imageUrl) {
    std::shared_ptr<engine::Texture2D> texture = co_await CrossPromoPicture::Load(std::move(container), std::move(imageUrl));
    CrossPromoModal* modal = self.Get();
    // Gone, or nothing to show: the loader stays.
    if (!modal || !texture) co_return;
    modal->_texture = texture;
    CrossPromoPicture::Show(modal->_promoImage.Get(), modal->_aspectRatioFitter.Get(), std::move(texture));
    if (engine::GameObject* loader = modal->_loaderAlert.Get()) loader->SetActive(false);
}

void CrossPromoModal::HandlePromoButtonClick() {
    if (_modalClosed.IsCompleted() || !Close()) return;
    // A refused link still closes the modal: the request waiting on it must go on.
    if (!_promoUrl.empty() && (!_urlOpener || !_urlOpener->OpenUrl(_promoUrl)))
        engine::Log::Warning("CrossPromoModal: the promotion's link could not be opened");
    _modalClosed.TrySetResult(true);
    if (_analyticsService) _analyticsService->TrackEvent(kCategory, "promo_click");
}

void CrossPromoModal::HandleCloseButtonClick() {
    if (!AreCloseButtonsShown() || _modalClosed.IsCompleted()) return;
    if (!Close()) return;
    _modalClosed.TrySetResult(true);
    if (_analyticsService) _analyticsService->TrackEvent(kCategory, "promo_modal_close");
}

}  // namespace Game::Services::CrossPromo
