/*
 * Runs one cell of the washing strip, from loading its bar to buying, dragging and using up the
 * soap. Create binds the soap's type and shop item into a sub-container, Inject reads them back,
 * and the Setup coroutine then loads picture and bar before fading the cell in. Pointer events go
 * through the HandleOn... steps, which turn the pointer's path into bubbles and report the drag's
 * start and end to listeners, analytics and the signal bus. The soap record is shared by taps,
 * drags and the badge, and is re-read once it shows nothing left. A drag stays open until the
 * bar's closing animation calls FinishDrag.
 */
#include "care/washing/SoapItem.h"

#include <array>
#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

#include "care/washing/SoapView.h"
#include "care/washing/SoapingInputProcessor.h"
#include "care/washing/SoapingManager.h"
#include "care/washing/WashingScene.h"
#include "engine/async/Routines.h"
#include "engine/core/Cancellation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/ObjectInjection.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "contracts/home/commands/Command.h"
#include "care/commands/monetization/ReceiveSoap.h"
#include "pet/events/SoapUsedEvent.h"
#include "pet/usertarget/UserTargetManager.h"
#include "pet/usertarget/providers/PositionTargetProvider.h"
#include "pet/washing/IWashingService.h"
#include "pet/washing/SoapProvider.h"
#include "pet/washing/WashingService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/values/ShopPriceBadges.h"

namespace Game::Care::Washing {
namespace {

using Game::Services::Washing::SoapType;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Palette;

constexpr float kPlate = 200;
constexpr float kPicture = 150;
constexpr float kBadge = 110;
// The bar is modelled at hand size; the pet's world is larger.
constexpr float kBarScale = 14.0f;
// The bar left in the cell while one is out dims.
constexpr float kPictureDimmed = 0.35f;

// Indexed by SoapType's numeric value, so the order must follow the enum. The names also go out as
// item_type in analytics, so renaming one changes the reported data.
constexpr std::array<std::string_view, 10> kTypeNames = {"Blue",    "Cyan",    "Orange",    "Yellow", "Premium",
                                                         "Cosmos",  "Rainbow", "Snowflake", "Turtle", "Potion"};

}  // namespace

// A negative value turns into a huge index when cast to size_t, so the single upper bound check
// sends it to "Unknown" as well.
std::string_view SoapItem::TypeName(SoapType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTypeNames.size() ? kTypeNames[index] : std::string_view("Unknown");
}

engine::Prefab SoapItem::Template() {
    return {"SoapItem", [](engine::Transform* parent) {
                engine::RectTransform* root = engine::RectTransform::Create("SoapItem", parent);
                root->Stretch();
                auto* group = root->GetGameObject()->AddComponent<engine::CanvasGroup>();
                auto* item = root->GetGameObject()->AddComponent<SoapItem>();
                // The parts are handed over here, by the template, because the item does not
                // search its children for them.
                item->_canvasGroup = group;
                engine::Image* plate =
                    KitBuilders::Card("Plate", root->GetTransform(), {kPlate, kPlate}, Palette::Surface);
                plate->SetSprite(engine::UiSprites::Circle(static_cast<int>(kPlate)));
                engine::Image* picture = engine::UiFactory::CreateImage("Picture", root->GetTransform(),
                                                                        Palette::Surface, nullptr);
                picture->SetColor(engine::Color::White());
                picture->GetRectTransform()->SetSizeDelta({kPicture, kPicture});
                picture->SetPreserveAspect(true);
                picture->SetRaycastTarget(false);
                // Stays hidden until Setup has a sprite for it; enabled earlier it would show as a
                // blank white square.
                picture->SetEnabled(false);
                item->_picture = picture;
                auto* badges = ::Services::Offers::ShopPriceBadges::Create("Badges", root->GetTransform(), kBadge);
                // Centred on the plate's lower edge: with a plate of 200 the offset is -96, and a
                // badge size of 110 gives a box of 176 by 66.
                KitBuilders::Place(badges->GetGameObject()->GetComponent<engine::RectTransform>(), {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -kPlate * 0.48f}, {kBadge * 1.6f, kBadge * 0.6f});
                item->_priceBadges = badges;
                return root->GetGameObject();
            }};
}

SoapItem* SoapItem::Create(const engine::Prefab& itemTemplate, engine::Transform* parent, engine::Container& container,
                           const SoapShopItem& shopItem) {
    // Each item gets a container of its own, so the type and shop item bound here do not clash
    // with those of its neighbours. Inject keeps a shared pointer to the injector's container,
    // which is what lets it outlive this function.
    auto own = container.CreateSubContainer();
    own->BindValue(shopItem.type);
    own->BindValue(shopItem);
    engine::InstantiateOptions options;
    options.parent = parent;
    engine::GameObject* go = engine::InstantiatePrefab(*own, itemTemplate, options);
    auto* item = go ? go->GetComponent<SoapItem>() : nullptr;
    if (!item) engine::Log::Error("the washing strip's template made no soap item");
    return item;
}

// Must run before Awake, which uses the washing service without a check. Services taken with
// Resolve are used unguarded later on, while those taken with TryResolve may be absent and are
// tested at each use.
void SoapItem::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().shared_from_this();
    in.Resolve(_washingService);
    in.TryResolve(_soapProvider);
    in.Resolve(_soapingManager);
    in.Resolve(_sopaingInputProcessor);
    in.TryResolve(_signalBus);
    in.TryResolve(_userTargetManager);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_analyticsService);
    in.TryResolve(_tutorialService);
    std::shared_ptr<SoapType> type;
    // Without a bound type the item keeps its default, Blue.
    if (in.TryResolve(type)) _soapType = *type;
    std::shared_ptr<SoapShopItem> shopItem;
    if (in.TryResolve(shopItem)) _shopItem = *shopItem;
    std::shared_ptr<engine::Camera> camera;
    if (in.TryResolveId(camera, WashingScene::kCameraId)) _camera = engine::Ref<engine::Camera>(camera);
}

void SoapItem::Awake() {
    // Where the bar rests: in the pet's world under the cell, kept there as the strip moves.
    _soapViewOrigin = engine::Ref<engine::GameObject>(engine::GameObject::Create("SoapOrigin"));
    _record = _washingService->GetSoapRecordByType(_soapType);
}

void SoapItem::Start() {
    engine::Routines::Start(this, [this] { return Setup(); }).Forget();
}

// Loads the bar in steps that may outlast the item, so self is tested after each wait before any
// member is touched. A failed load is logged and setup carries on: the cell still fades in and can
// be dragged, just without a bar. Cancellation is passed on instead, and the cell then does not
// become ready.
engine::Task<> SoapItem::Setup() {
    engine::Ref<SoapItem> self(this);
    if (auto* badges = _priceBadges.Get()) badges->SetShopPrice(_shopItem.price, [this] { return Count(); });
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(0);
    _config = _washingService->GetSoapConfigByType(_soapType);
    if (!_config) {
        engine::Log::Error("Soap {} has no configuration: its bar lathers white", TypeName(_soapType));
        // Gives TrySoaping a configuration to dereference even for a soap that has none.
        _config = std::make_shared<Game::Services::Washing::SoapConfig>(_soapType);
    }
    if (_soapProvider) {
        // Local copies keep the provider and the configuration alive in the coroutine if the item
        // is destroyed during a wait.
        auto provider = _soapProvider;
        auto config = _config;
        try {
            auto sprite = co_await provider->GetSoapSprite(*config);
            if (!self) co_return;
            if (auto* picture = _picture.Get()) {
                picture->SetSprite(sprite);
                picture->SetEnabled(true);
            }
            engine::GameObject* bar = co_await provider->GetSoapObject(*config, _diContainer, nullptr);
            if (!self) co_return;
            if (bar) {
                bar->GetTransform()->SetLocalScale(engine::Vector3::One() * kBarScale);
                auto* view = bar->GetComponent<SoapView>();
                if (!view) {
                    // A bar that already carries a SoapView keeps it; one added here has to be
                    // injected by hand.
                    view = bar->AddComponent<SoapView>();
                    _diContainer->InjectInto(*view);
                }
                view->SetSoapOrigin(SoapViewOrigin());
                bar->GetTransform()->SetParent(SoapViewOrigin(), false);
                view->ResetScale();
                _soapView = engine::Ref<SoapView>(view);
            }
        } catch (const engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            engine::Log::Error("Soap {} shows no bar: {}", TypeName(_soapType), e.what());
        }
    }
    if (!self) co_return;
    _transformTargetProvider = _diContainer->Instantiate<Game::UserTarget::Providers::TransformTargetProvider>();
    // With no bar loaded the provider exists but has no target set.
    if (auto* view = _soapView.Get()) _transformTargetProvider->SetTargetTransform(view->GetTransform(), false);
    if (auto* group = _canvasGroup.Get()) engine::Tweens::Fade(group, 1, kFadeInSeconds);
    _isReady = true;
}

SoapView* SoapItem::View() const { return _soapView.Get(); }

engine::Transform* SoapItem::SoapViewOrigin() const {
    auto* origin = _soapViewOrigin.Get();
    return origin ? origin->GetTransform() : nullptr;
}

void SoapItem::LateUpdate() {
    DataBindingView::LateUpdate();
    // The strip's frame mirrors the pet's in x (see IsInsideSafeZone).
    if (auto* origin = SoapViewOrigin()) {
        // The x is negated and the y kept: a cell at (3, 1) puts the origin at (-3, 1, 7.5). Done
        // after the frame's updates, so it follows the strip's latest position.
        const engine::Vector3 cell = GetTransform()->GetPosition();
        origin->SetPosition({-cell.x, cell.y, kRestDepth});
    }
    if (auto* picture = _picture.Get()) {
        engine::Color color = picture->GetColor();
        // Dims only when the bar being dragged is the last one. With two left, another remains in
        // the cell and the picture stays opaque. Count also picks up a newly bought soap here,
        // frame by frame.
        color.a = _isDragging && Count() <= 1 ? kPictureDimmed : 1.0f;
        picture->SetColor(color);
    }
}

void SoapItem::OnEnable() {
    DataBindingView::OnEnable();
    if (auto* origin = _soapViewOrigin.Get()) origin->SetActive(true);
}

void SoapItem::OnDisable() {
    DataBindingView::OnDisable();
    // A bar at rest would show through where the hidden strip was.
    if (auto* origin = _soapViewOrigin.Get(); origin && !_isDragging) origin->SetActive(false);
}

void SoapItem::OnDestroy() {
    // Covers a drag cut short by the item's destruction: the resource was spent at the first
    // lathering, but the worn-out soap is otherwise taken away only at the drag's end.
    if (_record && _record->resource <= 0) ConsumeWornOut();
    if (_userTargetManager && _transformTargetProvider) _userTargetManager->RemoveProvider(_transformTargetProvider);
    // A bar resting under the origin goes with the origin below. One that has been moved out from
    // under it has to be destroyed separately.
    if (auto* view = _soapView.Get(); view && view->GetTransform()->GetParent() != SoapViewOrigin())
        engine::GameObject::Destroy(view->GetGameObject());
    if (auto* origin = _soapViewOrigin.Get()) engine::GameObject::Destroy(origin);
}

int SoapItem::Count() {
    RefreshRecord();
    return _record ? _record->count : 0;
}

void SoapItem::RefreshRecord() {
    // A soap bought elsewhere makes a new record; the one in hand stays until it is used up.
    if (!_washingService || (_record && _record->count > 0)) return;
    _record = _washingService->GetSoapRecordByType(_soapType);
}

int SoapItem::SoapResource() const {
    const auto value = _remoteConfigService
                           ? _remoteConfigService->GetValue(Game::Services::Washing::WashingService::RC_SOAP_RESOURCE_KEY)
                                 .LongValue()
                           : 0;
    // Zero, a negative value or a missing config service falls through to the default. A value
    // beyond the int range is clamped rather than wrapped by the cast.
    if (value > 0) return value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : std::numeric_limits<int>::max();
    return Game::Services::Washing::WashingService::DEFAULT_SOAP_RESOURCE;
}

bool SoapItem::IsTutorialItem() const {
    // The exemption from wear ends as soon as the washing step is completed, and applies to one
    // soap type only.
    return _tutorialService && !_tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::Washing) &&
           _soapType == Game::Services::Washing::WashingService::TUTORIAL_SOAP_TYPE;
}

void SoapItem::OnPointerClick(engine::PointerEventData&) {
    engine::Routines::Start(this, [this] { return HandleClick(); }).Forget();
}

engine::Task<> SoapItem::HandleClick() {
    // Set before the command is awaited, so a second tap during the purchase returns here instead
    // of starting another. It is cleared both on success and in the error handler, or the cell
    // would refuse further taps.
    if (_isPurchasing) co_return;
    engine::Ref<SoapItem> self(this);
    try {
        if (Count() > 0) {
            _sopaingInputProcessor->SetSelectedItem(this, _soapType);
        } else {
            _isPurchasing = true;
            auto command =
                Utils::Commands::Command::Create<Game::Commands::Monetezation::ReceiveSoap>(*_diContainer);
            command->SetItem(_shopItem);
            co_await command->Execute();
            if (!self) co_return;
            _isPurchasing = false;
        }
        // The purchase may have produced a new record, so the one in hand is replaced at once.
        _record = _washingService->GetSoapRecordByType(_soapType);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        if (self) _isPurchasing = false;
        engine::Log::Error("Soap {} was not bought: {}", TypeName(_soapType), e.what());
    }
}

void SoapItem::OnBeginDrag(engine::PointerEventData& data) { HandleOnBeginDrag(data.position, false); }
void SoapItem::OnDrag(engine::PointerEventData& data) { HandleOnDrag(data.position, true); }
void SoapItem::OnEndDrag(engine::PointerEventData& data) { HandleOnEndDrag(data.position, false); }

void SoapItem::HandleOnBeginDrag(engine::Vector2 pointerPos, bool) {
    // _isDragging stays true while the bar is still flying home, so a new drag cannot start until
    // FinishDrag. A refused start also silences the moves and the end that follow, as they test
    // the same flag.
    if (_isDragging || Count() < 1) return;
    _isDragging = true;
    _isEnding = false;
    _onSoapDragStart.Invoke(_soapType);
    _sopaingInputProcessor->SetSelectedItem(this, _soapType);
    if (auto* view = _soapView.Get()) {
        // The scale is reset and the return position stored before BeginDrag, while the bar is
        // still at rest.
        view->ResetScale();
        view->RememberPositionToReturn();
        view->BeginDrag();
    }
    // Gives the first move a starting point; otherwise its samples would run from the previous
    // drag's last position.
    _prevPointerPos = pointerPos;
    // Where the soap was picked up: the strip starts making way at once, and the zone stays behind.
    _safeZoneCentre = GetTransform()->GetPosition();
    if (_userTargetManager && _transformTargetProvider) _userTargetManager->AddProvider(_transformTargetProvider);
    if (_analyticsService)
        _analyticsService->TrackEvent("hygiene", "washing_soaping_started",
                                      {{"item_type", std::string(TypeName(_soapType))}});
}

void SoapItem::HandleOnDrag(engine::Vector2 pointerPos, bool safeZone) {
    if (!_isDragging || _isEnding) return;
    if (auto* camera = _camera.Get()) {
        // Fills the gap between two pointer events so that a fast swipe leaves no holes. Moving
        // from x 100 to 200 samples 100, 110 and so on up to 190; 200 itself becomes the first
        // sample of the next move, so it is not counted twice.
        for (int i = 0; i < kSamplesPerStep; ++i) {
            const engine::Vector2 sample =
                _prevPointerPos + (pointerPos - _prevPointerPos) * (static_cast<float>(i) / kSamplesPerStep);
            TrySoaping(camera->ScreenToWorldPoint({sample.x, sample.y, 0}), safeZone);
        }
    }
    if (auto* view = _soapView.Get()) view->MoveTo(pointerPos);
    _prevPointerPos = pointerPos;
}

void SoapItem::TrySoaping(engine::Vector3 worldPoint, bool safeZone) {
    if (safeZone && IsInsideSafeZone(worldPoint)) return;
    // Called for every sample but takes effect once per drag, while a bubble is added each time.
    UseSoap();
    _soapingManager->AddBubble(worldPoint, *_config);
}

// Works as a latch: the first sample outside clears the flag, and coming back over the cell does
// not restore it until the drag's end is handled.
bool SoapItem::IsInsideSafeZone(engine::Vector3 worldPoint) {
    if (!_isInsideSafeZone) return false;
    // The strip is laid out in a frame that looks at the pet from behind, so the cell's mirrored x is
    // where it covers the pet's world.
    const engine::Vector3 cell = _safeZoneCentre;
    // Adding cell.x is subtracting the mirrored -cell.x. With the cell at x 3, a point at x -3
    // gives dx 0. Squares are compared to avoid a root: offsets (1, 1) give 2, inside the limit of
    // 4, while (2, 1) give 5 and leave the zone.
    const float dx = worldPoint.x + cell.x, dy = worldPoint.y - cell.y;
    if (dx * dx + dy * dy > kSafeZoneRadius * kSafeZoneRadius) {
        _isInsideSafeZone = false;
        return false;
    }
    return true;
}

void SoapItem::UseSoap() {
    // The flag holds until the drag's end, so a long lathering costs the same as a short one.
    if (_isSoaping) return;
    _isSoaping = true;
    if (!IsTutorialItem() && _record) _record->DecrementResource();
}

// Needs a record; both callers test for one first. The recharge readies the record for the next
// bar and moves the resource off the zero that triggered this call.
void SoapItem::ConsumeWornOut() {
    _washingService->RemoveSoap(_soapType);
    _record->RechargeResource(SoapResource());
}

void SoapItem::HandleOnEndDrag(engine::Vector2, bool) {
    // Both latches are rearmed ahead of the guard, so the next drag starts fresh whichever path
    // this call takes.
    _isInsideSafeZone = true;
    _isSoaping = false;
    if (!_isDragging || _isEnding) return;
    _isEnding = true;
    _onSoapDragEnd.Invoke(_soapType);
    if (_userTargetManager && _transformTargetProvider) _userTargetManager->RemoveProvider(_transformTargetProvider);
    if (_analyticsService)
        _analyticsService->TrackEvent("hygiene", "washing_soaping_completed",
                                      {{"item_type", std::string(TypeName(_soapType))}});
    if (_signalBus) _signalBus->Fire(Game::InGameEvents::SoapUsedEvent{_record ? _record->type : _soapType});
    engine::Ref<SoapItem> self(this);
    // Holds a Ref instead of this, because the animation may finish after the item has been
    // destroyed.
    auto done = [self] {
        if (auto* item = self.Get()) item->FinishDrag();
    };
    auto* view = _soapView.Get();
    if (_record && _record->resource <= 0) {
        ConsumeWornOut();
        if (view) view->Disappear(done);
        // Read after the soap was removed. With none left the selection is cleared, and Blue
        // merely fills the type argument beside the null item.
        if (_record->count <= 0) _sopaingInputProcessor->SetSelectedItem(nullptr, SoapType::Blue);
    } else if (view) {
        view->ReturnToShelf(done);
    }
    // With no bar there is no animation to call done, so the drag has to be closed here.
    if (!view) FinishDrag();
}

void SoapItem::FinishDrag() {
    _isDragging = false;
    _isEnding = false;
    // The strip went while the bar flew home: it hides with the strip.
    if (auto* origin = _soapViewOrigin.Get(); origin && !GetGameObject()->ActiveInHierarchy()) origin->SetActive(false);
}

}  // namespace Game::Care::Washing
