#pragma once
// One soap of the washing strip: the bar's picture with its count or price, bought on a tap when none
// is left, and dragged out over the pet to lather it. A fresh drag does not soap until it leaves the
// cell's safe zone; each drag uses the bar once, and the bar that wears out goes and the next one grows
// in its place. A drag ends once, whoever reports its end.
#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "pet/washing/SoapConfig.h"
#include "pet/washing/SoapRecord.h"
#include "sdk/config/data/SoapShopItem.h"
#include "ui/kit/screens/DataBindingView.h"

namespace engine {
class Camera;
class CanvasGroup;
class Container;
class GameObject;
class Image;
class SignalBus;
class Transform;
}  // namespace engine
namespace Game::Services::Washing {
class IWashingService;
class SoapProvider;
}  // namespace Game::Services::Washing
namespace Game::UserTarget {
class UserTargetManager;
}
namespace Game::UserTarget::Providers {
class TransformTargetProvider;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::Offers {
class ShopPriceBadges;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace Game::Care::Washing {

class SoapingManager;
class SoapingInputProcessor;
class SoapView;

class SoapItem final : public UI::Kit::Screens::DataBindingView,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    using SoapShopItem = Configs::RemoteConfig::Data::Shops::SoapShopItem;

    static constexpr int kSamplesPerStep = 10;
    static constexpr float kSafeZoneRadius = 2.0f;
    static constexpr float kFadeInSeconds = 0.1f;
    // The bar at rest stands this far in front of the pet, under its cell.
    static constexpr float kRestDepth = 7.5f;

    // A sub-container of `container` holds the soap's type and shop item; the template is built under
    // `parent` through it. Null (logged) when the template makes no soap item.
    static SoapItem* Create(const engine::Prefab& itemTemplate, engine::Transform* parent,
                            engine::Container& container, const SoapShopItem& shopItem);
    // The kit's look: a round plate with the bar's picture and its count or price badge.
    static engine::Prefab Template();
    static std::string_view TypeName(Game::Services::Washing::SoapType type);

    void Inject(engine::Injector& in);
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // The drag steps, also driven by soaping on the body. safeZone: a sample inside the cell's zone
    // does not soap while the drag has not yet left it.
    void HandleOnBeginDrag(engine::Vector2 pointerPos, bool safeZone);
    void HandleOnDrag(engine::Vector2 pointerPos, bool safeZone);
    void HandleOnEndDrag(engine::Vector2 pointerPos, bool safeZone);
    // What a tap does: selects the soap, or buys one when none is left. A tap while a purchase runs is
    // ignored.
    engine::Task<> HandleClick();

    bool IsTutorialItem() const;
    bool IsInsideSafeZone(engine::Vector3 worldPoint);
    bool IsDragging() const { return _isDragging; }
    bool IsPurchasing() const { return _isPurchasing; }
    Game::Services::Washing::SoapType Type() const { return _soapType; }
    const std::shared_ptr<Game::Services::Washing::SoapRecord>& Record() const { return _record; }
    SoapView* View() const;
    engine::Transform* SoapViewOrigin() const;
    // Done once the bar has loaded (or failed to) and the cell has faded in.
    bool IsReady() const { return _isReady; }

    Utils::Events::Event<Game::Services::Washing::SoapType>& OnSoapDragStart() { return _onSoapDragStart; }
    Utils::Events::Event<Game::Services::Washing::SoapType>& OnSoapDragEnd() { return _onSoapDragEnd; }

    engine::Ref<::Services::Offers::ShopPriceBadges> _priceBadges;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

private:
    engine::Task<> Setup();
    void TrySoaping(engine::Vector3 worldPoint, bool safeZone);
    void UseSoap();
    // Takes the soap out of the inventory once its bar is worn out.
    void ConsumeWornOut();
    int SoapResource() const;
    int Count();
    void RefreshRecord();
    void FinishDrag();

    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<Game::Services::Washing::IWashingService> _washingService;
    std::shared_ptr<Game::Services::Washing::SoapProvider> _soapProvider;
    std::shared_ptr<SoapingManager> _soapingManager;
    std::shared_ptr<SoapingInputProcessor> _sopaingInputProcessor;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::UserTarget::UserTargetManager> _userTargetManager;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    engine::Ref<engine::Camera> _camera;
    Game::Services::Washing::SoapType _soapType = Game::Services::Washing::SoapType::Blue;
    SoapShopItem _shopItem;
    std::shared_ptr<const Game::Services::Washing::SoapConfig> _config;
    std::shared_ptr<Game::Services::Washing::SoapRecord> _record;
    engine::Ref<engine::GameObject> _soapViewOrigin;
    engine::Ref<SoapView> _soapView;
    std::shared_ptr<Game::UserTarget::Providers::TransformTargetProvider> _transformTargetProvider;
    engine::Vector2 _prevPointerPos;
    engine::Vector3 _safeZoneCentre;
    bool _isDragging = false;
    // The drag has ended and its bar is on its way home: a second end is the same drag's.
    bool _isEnding = false;
    bool _isSoaping = false;
    bool _isInsideSafeZone = true;
    bool _isPurchasing = false;
    bool _isReady = false;
    Utils::Events::InvokableEvent<Game::Services::Washing::SoapType> _onSoapDragStart;
    Utils::Events::InvokableEvent<Game::Services::Washing::SoapType> _onSoapDragEnd;
};

}  // namespace Game::Care::Washing
