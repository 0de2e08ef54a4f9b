/*
 * Lets the player drag one piece of food from its cell to the pet's mouth and runs the meal when
 * it is dropped close enough. The prefab builds the visuals, CreateFromTemplate supplies per-item
 * bindings, and Create gathers references before data binding begins. A drag passes through
 * BeginDrag, OnDrag and EndDrag, then either flies back or goes on to FeedUnit, which can outlive
 * the item. Three flags for starting, dragging and feeding keep the phases from overlapping, and
 * the stored count changes only after a meal has succeeded.
 */
#include "home/screens/satiety/FoodItem.h"

#include <algorithm>
#include <exception>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/ObjectInjection.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "home/commands/gameplay/Feed.h"
#include "care/commands/gameplay/properties/CheckPropertyLevel.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/states/EatingState.h"
#include "pet/usertarget/UserTargetManager.h"
#include "pet/usertarget/providers/UITargetProvider.h"
#include "pet/view/animatorconstants/AnimatorTriggers.h"
#include "pet/view/KeyPointType.h"
#include "pet/view/blends/BlendType.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "sdk/config/RemoteConfigJson.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/values/Counter.h"

namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems {
namespace {

using Game::Quorbeline::View::Blends::BlendType;
using Kit::Style::KitBuilders;
using Kit::Style::Metrics;
using Kit::Style::Palette;

constexpr float kPicture = 190;
constexpr float kDraggedScale = 1.5f;
constexpr float kGrowDuration = 0.4f;
constexpr float kReturnDuration = 0.4f;
constexpr float kShadowFade = 0.5f;
constexpr float kSwallowDuration = 0.25f;
constexpr float kSwallowScale = 0.0001f;
constexpr float kMouthCloseOnSwallow = 0.1f;
// World units: the pet is some sixteen wide.
constexpr float kCrumbSize = 0.55f;

// A pet that is null or has no state machine counts as not eating. The cast also yields false when
// the current state is null.
bool IsEating(const Game::Quorbeline::QuorbelineInstance* pet) {
    if (!pet || !pet->StateMachine()) return false;
    return std::dynamic_pointer_cast<Game::Quorbeline::StateMachine::States::EatingState>(
               pet->StateMachine()->CurrentState()) != nullptr;
}

}  // namespace

engine::Prefab FoodItem::Template() {
    return {"FoodItem", [](engine::Transform* parent) {
                engine::RectTransform* root = engine::RectTransform::Create("FoodItem", parent);
                root->Stretch();
                auto* item = root->GetGameObject()->AddComponent<FoodItem>();

                engine::Image* plate = KitBuilders::Card("Plate", root->GetTransform(), {kPicture + 50, kPicture + 50},
                                                         Palette::Surface);
                plate->SetSprite(engine::UiSprites::Circle(static_cast<int>(kPicture + 50)));
                // Plate, badge and count label ignore raycasts, so they do not catch touches meant
                // for the food.
                plate->SetRaycastTarget(false);

                // The static picture stays in the cell while a piece is dragged away.
                engine::RectTransform* still = engine::RectTransform::Create("Picture", root->GetTransform());
                still->SetSizeDelta({kPicture, kPicture});
                const auto pictures = FoodView::BuildPictures(still->GetGameObject(), kPicture);
                item->_foodImage = pictures.food;
                item->_shadowImage = pictures.shadow;

                engine::Image* dragged = engine::UiFactory::CreateImage("Draggable", root->GetTransform(),
                                                                        Palette::Surface, nullptr);
                // A white tint leaves the sprite's own colours unchanged, replacing the surface
                // colour given at creation.
                dragged->SetColor(engine::Color::White());
                dragged->GetRectTransform()->SetSizeDelta({kPicture, kPicture});
                dragged->SetPreserveAspect(true);
                item->_foodImageDraggable = dragged;

                engine::Image* badge = engine::UiFactory::CreateImage(
                    "Counter", root->GetTransform(), Palette::Danger, engine::UiSprites::Circle(64));
                // 0.42 of 190 is 79.8, so the 64-unit badge reaches 111.8 from the centre on each
                // axis, inside the square of the 240-unit plate.
                KitBuilders::Place(badge->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {kPicture * 0.42f, kPicture * 0.42f}, {64, 64});
                badge->SetRaycastTarget(false);
                engine::Text* count =
                    KitBuilders::Label("Count", badge->GetTransform(), "0", Metrics::CaptionSize, Palette::OnAccent);
                count->GetRectTransform()->Stretch();
                count->SetRaycastTarget(false);
                auto* counter = badge->GetGameObject()->AddComponent<UI::Kit::Values::Counter>();
                counter->Setup(badge, count, true);
                item->_counter = counter;
                item->_crumbs = CrumbsTemplate();
                return root->GetGameObject();
            }};
}

engine::Prefab FoodItem::CrumbsTemplate() {
    return {"Crumbs", [](engine::Transform* parent) {
                auto* go = engine::GameObject::Create("Crumbs", parent, false);
                // Out of the mouth towards the player and a little up, then falling: never into the body.
                go->GetTransform()->SetRotation(engine::Quaternion::LookRotation({0, 0.35f, 1}));
                auto* system = go->AddComponent<engine::ParticleSystem>();
                auto& main = system->Main();
                main.loop = true;
                main.playOnAwake = false;
                main.duration = 1;
                main.startLifetime = {0.5f, 0.9f};
                // With a crumb size of 0.55, speeds run from 4.4 to 8.8 and start sizes from 0.825
                // to 1.375. Each crumb then shrinks to half its size over its life.
                main.startSpeed = {kCrumbSize * 8, kCrumbSize * 16};
                main.startSize = {kCrumbSize * 1.5f, kCrumbSize * 2.5f};
                main.startRotation = {0, 360};
                main.startAngularVelocity = {-180, 180};
                main.startColor = {Palette::CoinGold, Palette::CoinGoldDeep};
                main.gravityModifier = 1.2f;
                // They fall where they left the mouth, whatever the pet does next.
                main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
                // Not reached at the present rate: 24 crumbs a second living at most 0.9 seconds
                // gives about 22 at once. Raise it along with the rate or the lifetime.
                main.maxParticles = 60;
                system->Emission().rateOverTime = 24;
                auto& shape = system->Shape();
                shape.shapeType = engine::ParticleSystemShapeType::Cone;
                shape.angle = 40;
                shape.radius = kCrumbSize;
                system->SizeOverLifetime().enabled = true;
                system->SizeOverLifetime().start = 1;
                system->SizeOverLifetime().end = 0.5f;
                go->AddComponent<engine::ParticleSystemRenderer>();
                go->SetActive(true);
                return go;
            }};
}

// Gives each item its own sub-container, so that the food type, canvas and drag parent bound here
// belong to this item alone and are there when the prefab is injected. Canvas and drag container
// may be null and are then left unbound. Both are bound weakly, so the container does not keep
// them alive. Returns null, after logging, when the prefab yields no FoodItem.
FoodItem* FoodItem::CreateFromTemplate(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                       engine::Container& container, engine::Canvas* canvas,
                                       engine::Transform* dragContainer, FoodType type) {
    auto own = container.CreateSubContainer();
    own->BindValue(type);
    if (canvas) own->Bind<engine::Canvas>().FromWeak(engine::Ref<engine::Canvas>(canvas).Weak()).WithId(CANVAS_DI_ID);
    if (dragContainer)
        own->Bind<engine::Transform>()
            .FromWeak(engine::Ref<engine::Transform>(dragContainer).Weak())
            .WithId(CONTAINER_DI_ID);
    engine::InstantiateOptions options;
    options.parent = parent;
    engine::GameObject* go = engine::InstantiatePrefab(*own, itemTemplate, options);
    auto* item = go ? go->GetComponent<FoodItem>() : nullptr;
    if (!item) engine::Log::Error("the satiety strip's item template made no food item");
    return item;
}

// Services that later code uses without a null check are taken with Resolve. The target manager,
// camera, canvas and drag parent are optional, and their uses are guarded. The last three are kept
// as engine references, not as shared owners.
void FoodItem::Inject(engine::Injector& in) {
    FoodView::Inject(in);
    _diContainer = in.GetContainer().shared_from_this();
    in.Resolve(_remoteConfigService);
    in.Resolve(_tutorialService);
    in.Resolve(_quorbeline);
    in.TryResolve(_userTargetManager);
    std::shared_ptr<engine::Camera> camera;
    in.TryResolveId(camera, "GameplayCamera");
    _camera = engine::Ref<engine::Camera>(camera);
    std::shared_ptr<engine::Canvas> canvas;
    in.TryResolveId(canvas, CANVAS_DI_ID);
    _canvas = engine::Ref<engine::Canvas>(canvas);
    std::shared_ptr<engine::Transform> drag;
    in.TryResolveId(drag, CONTAINER_DI_ID);
    _dragContainer = engine::Ref<engine::Transform>(drag);
}

// Create awaits a sprite, so it runs as a routine started on this item.
void FoodItem::Awake() {
    engine::Routines::Start(this, [this] { return Create(); }).Forget();
}

// An item destroyed in the middle of a drag would otherwise leave its provider registered with the
// target manager.
void FoodItem::OnDestroy() {
    if (_userTargetManager && _uiTargetProvider) _userTargetManager->RemoveProvider(_uiTargetProvider);
}

engine::RectTransform* FoodItem::Draggable() const { return _rectTransform.Get(); }

// Records the draggable picture's home, finds the mouth and builds the target provider, then waits
// for the sprite. Data binding comes last, so counts start to be shown after that wait.
engine::Task<> FoodItem::Create() {
    ParseRemoteConfig();
    if (auto* image = _foodImageDraggable.Get()) {
        _rectTransform = image->GetRectTransform();
        _parent = image->GetTransform()->GetParent();
        // The parent and position saved here are what FlyBack and PutBack return to, so they have
        // to be read before any drag moves the picture.
        _initialAnchoredPos = image->GetRectTransform()->GetAnchoredPosition();
    }
    if (auto* view = _quorbeline->View())
        if (auto* mouth = view->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth))
            _mouthTransform = engine::Ref<engine::Transform>(mouth->Container());
    _uiTargetProvider = _diContainer->Instantiate<Game::UserTarget::Providers::UITargetProvider>();
    _uiTargetProvider->SetTargetUIElement(_rectTransform.Get());
    // The picture's own fade and loads run on by themselves.
    engine::Routines::Start(this, [this] { return CreateView(); }).Forget();
    _record = _foodService->GetFoodRecordByType(_foodType);
    if (auto config = _foodService->GetFoodConfigByType(_foodType)) {
        engine::Ref<FoodItem> self(this);
        // A local copy keeps the provider alive through the await even if the item goes.
        auto sprites = _spritesProvider;
        auto sprite = co_await sprites->GetFoodSprite(*config);
        // Members may be touched after the await only once the item is known to exist.
        if (!self) co_return;
        if (auto* image = _foodImageDraggable.Get()) image->SetSprite(sprite);
    }
    SetupDataBindings();
}

void FoodItem::SetupDataBindings() {
    // Updates are held back during a drag because the badge then shows one less than the stored
    // count. FlyBack and FeedUnit bring the display up to date afterwards.
    BindData<int>([this] { return Count(); }, [this](const int& count) { if (!_isDragging) ShowCount(count, 0); },
                  [](const int& previous, const int& current) { return previous != current; });
}

// The draggable picture itself stands for one piece, so the still picture behind it is needed only
// from two up. A count of 2 shows still and shadow, 1 shows the shadow alone, and 0 hides both. A
// fade of zero sets the shadow's alpha at once.
void FoodItem::ShowCount(int count, float shadowFade) {
    if (auto* counter = _counter.Get()) counter->SetCountText(count);
    if (auto* still = _foodImage.Get()) still->SetEnabled(count > 1);
    if (auto* shadow = _shadowImage.Get()) {
        const float alpha = count > 0 ? 1.0f : 0.0f;
        if (shadowFade > 0) engine::Tweens::Fade(shadow, alpha, shadowFade);
        else {
            auto color = shadow->GetColor();
            color.a = alpha;
            shadow->SetColor(color);
        }
    }
}

// Until the feeding step of the tutorial is completed no restrictions apply, so the pet cannot
// refuse food during it. Text that fails to parse leaves the current restrictions as they were.
void FoodItem::ParseRemoteConfig() {
    if (!_tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::Feeding)) {
        _restrictions.reset();
        return;
    }
    auto parsed = Configs::RemoteConfig::TryParseJson<std::vector<PropertyRestriction>>(
        _remoteConfigService->GetValue("feedingRestrictions").StringValue());
    if (parsed) _restrictions = std::move(*parsed);
}

// An empty result means the food is allowed; a string is the reason for refusing it.
engine::Task<std::optional<std::string>> FoodItem::CheckRestrictions() {
    if (!_restrictions) co_return std::nullopt;
    co_return co_await Game::Commands::Gameplay::CheckPropertyLevel::FirstFailure(_diContainer, *_restrictions);
}

// Projects the mouth into screen space and drops the depth, so the result is in the same units as
// the pointer position. Empty when there is no camera or no mouth.
std::optional<float> FoodItem::MouthDistance(engine::Vector2 screenPoint) const {
    auto* camera = _camera.Get();
    auto* mouth = _mouthTransform.Get();
    if (!camera || !mouth) return std::nullopt;
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(mouth->GetPosition());
    return engine::Vector2::Distance(screenPoint, {onScreen.x, onScreen.y});
}

bool FoodItem::IsCloseToMouth(engine::Vector2 screenPoint) const {
    const auto distance = MouthDistance(screenPoint);
    // An unknown distance counts as not close, so without a camera or mouth a dropped piece flies
    // back instead of being fed.
    return distance && *distance < kFeedDistance;
}

void FoodItem::SetOpenMouth(float weight) const {
    if (auto* view = _quorbeline->View())
        if (auto* blends = view->BlendsController()) blends->SetBlendWeight(BlendType::OpenMouth, weight);
}

engine::Task<> FoodItem::AnimateOpenMouth(float to, float duration) const {
    auto* view = _quorbeline->View();
    auto* blends = view ? view->BlendsController() : nullptr;
    // Without blends the task finishes at once, so callers can await it in every case.
    if (!blends) co_return;
    co_await blends->AnimateBlendWeight(BlendType::OpenMouth, to, duration);
}

void FoodItem::OnBeginDrag(engine::PointerEventData&) {
    // Each flag covers one phase: waiting for the restriction check, holding the piece, and the
    // meal after the drop. A new drag has to wait until none is set.
    if (_isDragging || _isStarting || _isFeeding) return;
    engine::Routines::Start(this, [this] { return BeginDrag(); }).Forget();
}

engine::Task<> FoodItem::BeginDrag() {
    if (IsEating(_quorbeline.get()) || !_rectTransform || Count() <= 0) co_return;
    // Blocks another start while the check below is awaited, when _isDragging is not yet set.
    _isStarting = true;
    engine::Ref<FoodItem> self(this);
    const auto refusal = co_await CheckRestrictions();
    if (!self) co_return;
    _isStarting = false;
    // A refusal only triggers the animation. Nothing has been moved or recounted at this point, so
    // there is nothing to undo.
    if (refusal) {
        engine::Log::Info("feeding: the pet refuses the food: {}", *refusal);
        if (auto* view = _quorbeline->View())
            if (auto* animator = view->Animator()) animator->SetTrigger(Game::Quorbeline::View::AnimatorConstants::AnimatorTriggers::Refuses);
        co_return;
    }
    auto* rect = _rectTransform.Get();
    if (!rect) co_return;
    _isDragging = true;
    if (auto* drag = _dragContainer.Get()) rect->GetTransform()->SetParent(drag, true);
    // Only the display drops by one here. With 3 pieces the badge reads 2; with 1 it reads 0, the
    // still picture hides and the shadow fades out. Count() itself is unchanged until RemoveFood.
    const int left = Count() - 1;
    if (auto* counter = _counter.Get()) counter->SetCountText(left);
    if (auto* still = _foodImage.Get()) still->SetEnabled(left > 0);
    if (auto* shadow = _shadowImage.Get()) engine::Tweens::Fade(shadow, left > 0 ? 1.0f : 0.0f, kShadowFade);
    // Kept so that OnEndDrag can stop the growth before another scale tween takes over.
    _currentTweenSequence = engine::Tweens::Scale(rect->GetTransform(), kDraggedScale, kGrowDuration);
    if (_userTargetManager) _userTargetManager->AddProvider(_uiTargetProvider);
}

void FoodItem::OnDrag(engine::PointerEventData& data) {
    if (!_isDragging) return;
    if (auto* rect = _rectTransform.Get()) {
        // The pointer moves in screen pixels and the picture in canvas units: at a scale factor of
        // 2, a move of 30 pixels shifts it by 15.
        const float scale = _canvas ? _canvas->GetScaleFactor() : 1.0f;
        rect->SetAnchoredPosition(rect->GetAnchoredPosition() + data.delta / scale);
    }
    if (const auto distance = MouthDistance(data.position)) {
        // The mouth opens in proportion to nearness. At kMouthOpenRange or farther the weight is
        // 0, at half the range 0.5, and right at the mouth 1.
        const float d = std::min(std::max(*distance, 0.0f), kMouthOpenRange);
        SetOpenMouth((kMouthOpenRange - d) / kMouthOpenRange);
    }
}

void FoodItem::OnEndDrag(engine::PointerEventData& data) {
    if (!_isDragging) return;
    _isDragging = false;
    // The growth lasts 0.4 seconds, so a quick drop can come before it ends, and it would then
    // compete with the shrinking or returning tween.
    _currentTweenSequence.Kill();
    // Copied because the routine may run on after the event data passed by reference is gone.
    const engine::Vector2 position = data.position;
    engine::Routines::Start(this, [this, position] { return EndDrag(position); }).Forget();
}

// Undoes a drag that ended away from the mouth: position and scale are tweened home while the
// mouth closes over the same 0.4 seconds. ShowCount then puts back the piece that BeginDrag took
// off the display.
void FoodItem::FlyBack() {
    if (_userTargetManager) _userTargetManager->RemoveProvider(_uiTargetProvider);
    if (auto* rect = _rectTransform.Get()) {
        if (auto* home = _parent.Get()) rect->GetTransform()->SetParent(home, true);
        engine::Tweens::AnchorPos(rect, _initialAnchoredPos, kReturnDuration);
        engine::Tweens::Scale(rect->GetTransform(), 1.0f, kReturnDuration);
    }
    AnimateOpenMouth(0, kReturnDuration).Forget();
    ShowCount(Count(), kShadowFade);
}

// The immediate counterpart of FlyBack, used after a meal. Running tweens are killed first, since
// they would go on overwriting the values set here. With fullSize false the scale is left at its
// swallowed size.
void FoodItem::PutBack(bool fullSize) {
    auto* rect = _rectTransform.Get();
    if (!rect) return;
    engine::Tweens::Kill(rect->GetTransform());
    if (auto* home = _parent.Get()) rect->GetTransform()->SetParent(home, false);
    rect->SetAnchoredPosition(_initialAnchoredPos);
    if (fullSize) rect->GetTransform()->SetLocalScale(engine::Vector3::One());
}

engine::Task<> FoodItem::EndDrag(engine::Vector2 position) {
    // Checked at the drop point only; passing over the mouth during the drag feeds nothing.
    if (!IsCloseToMouth(position)) {
        FlyBack();
        co_return;
    }
    engine::Ref<FoodItem> self(this);
    // Holds off new drags from the swallow until FeedUnit clears it.
    _isFeeding = true;
    if (auto* rect = _rectTransform.Get()) {
        auto swallow = engine::Tweens::Scale(rect->GetTransform(), kSwallowScale, kSwallowDuration);
        // The shrink takes 0.25 seconds and the mouth closes in 0.1 after it, so the feed command
        // begins about 0.35 seconds after the drop. The item is checked again after each wait.
        co_await swallow.AwaitCompletion();
        if (!self) co_return;
    }
    co_await AnimateOpenMouth(0, kMouthCloseOnSwallow);
    if (!self) co_return;
    if (_userTargetManager) _userTargetManager->RemoveProvider(_uiTargetProvider);
    // From here the meal belongs to the home scene: leaving the strip neither loses it nor keeps the piece.
    auto task = [item = engine::Ref<FoodItem>(this), container = _diContainer, foods = _foodService,
                 type = _foodType, crumbs = _crumbs] { return FeedUnit(item, container, foods, type, crumbs); };
    auto* view = _quorbeline->View();
    // The scene comes from the pet's view, not from this item. Without a view the meal runs
    // unbound to any scene.
    engine::Scene* scene = view ? view->GetGameObject()->GetScene() : nullptr;
    if (scene) engine::Routines::Start(*scene, std::move(task)).Forget();
    else engine::Routines::Run(std::move(task)).Forget();
}

// Static, with all it needs passed by value, so it can finish after the item is destroyed. The
// item is reached only through its reference, tested anew each time after the await.
engine::Task<> FoodItem::FeedUnit(engine::Ref<FoodItem> item, std::shared_ptr<engine::Container> container,
                                  std::shared_ptr<Game::Services::Food::IFoodService> foods, FoodType type,
                                  engine::Prefab crumbs) {
    auto feed = Utils::Commands::Command::Create<Game::Commands::Gameplay::Feed>(*container, type, std::move(crumbs));
    bool fed = false;
    try {
        co_await feed->Execute();
        fed = true;
    } catch (const engine::OperationCanceledException&) {
        // Leaves before RemoveFood, so a cancelled meal uses up no food and is not logged as an
        // error.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("feeding failed: {}", e.what());
    }
    if (FoodItem* self = item.Get()) self->_isFeeding = false;
    // A failed meal costs nothing: the piece returns at full size and the badge shows the stored
    // count again.
    if (!fed) {
        if (FoodItem* self = item.Get()) {
            self->PutBack(true);
            self->ShowCount(self->Count(), 0);
        }
        co_return;
    }
    // Done whether or not the item still exists, since the pet has eaten by now. It comes before
    // the callback, so listeners already see the reduced count.
    foods->RemoveFood(type);
    if (FoodItem* self = item.Get()) {
        // A listener may destroy this item, so the reference is tested again before PutBack and
        // the raw pointer is not used after this call.
        self->_onFoodEaten.Invoke(type);
        // An emptied item keeps its tiny picture until its cell goes.
        if (item) item->PutBack(item->Count() > 0);
    }
}

}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems
