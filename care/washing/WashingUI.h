#pragma once
// The washing scene's soap strip: one cell per soap the shop sells, lowered out of the way while a
// soap is dragged, lowered and hidden from the start of a rinse until the wash completes, when the
// shower goes back up and the foam may be soaped anew. Now and then the pet glances at a soap.
#include <functional>
#include <map>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "pet/washing/SoapRecord.h"

namespace engine {
class Camera;
class Container;
}  // namespace engine
namespace Game::UserTarget {
class UserTargetManager;
}
namespace Game::UserTarget::Providers {
class UITargetProvider;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace UI::Components {
class Shelf;
class ShelfCell;
}  // namespace UI::Components

namespace Game::Care::Washing {

class ShowerView;
class ShoweringInputProcessor;
class ShoweringManager;
class SoapingManager;
class SoapItem;

class WashingUI final : public engine::Component {
public:
    using SoapType = Game::Services::Washing::SoapType;

    static constexpr float SHELF_HIDE_OFFSET = 6.0f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr int kPageSize = 3;
    static constexpr int kGlanceMs = 2000;

    void Inject(engine::Injector& in);
    void Setup(UI::Components::Shelf* shelf, engine::Prefab cellTemplate, engine::Camera* stripCamera);

    void Start() override;
    void OnDestroy() override;

    // The start of a rinse: the shower grabbed, or a tap that popped bubbles.
    void HandleRinseStart(engine::Vector3 pointerPos);
    void HandleShoweringFinished();

    UI::Components::Shelf* Shelf() const { return _shelf.Get(); }
    SoapItem* ItemOf(SoapType type) const;
    engine::Vector3 InitialPosition() const { return _initialSelfPos; }

private:
    void FillShelf();
    void HandleSoapDragStart(SoapType type);
    void HandleSoapDragEnd(SoapType type);
    void MoveShelf(engine::Vector3 to, std::function<void()> onComplete = {});
    engine::Task<> TrackCells();

    engine::Ref<UI::Components::Shelf> _shelf;
    engine::Prefab _cellTemplate;
    engine::Ref<engine::Camera> _stripCamera;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<SoapingManager> _sopaingManager;
    std::shared_ptr<ShoweringInputProcessor> _showeringInputProcessor;
    std::shared_ptr<Game::UserTarget::UserTargetManager> _userTargetManager;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::UserTarget::Providers::UITargetProvider> _targetProvider;
    std::shared_ptr<ShoweringManager> _showeringManager;
    engine::Ref<ShowerView> _showerView;
    bool _showeringFinished = false;
    bool _listening = false;
    engine::Vector3 _initialSelfPos;
    engine::TweenHandle _moveTween;
    std::map<SoapType, engine::Ref<UI::Components::ShelfCell>> _soapTypeToShelfCell;
};

}  // namespace Game::Care::Washing
