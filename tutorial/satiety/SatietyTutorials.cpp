/*
 * Guides the player through feeding, opening the fridge, opening the garden, choosing a substance
 * and melting, with one manager and one hand for each step. The installers at the end check which
 * steps are still open, create the hands and bind the managers to their screens. A manager then
 * subscribes in Initialize, loops its hand through tween callbacks, and reports its step to the
 * tutorial service when the player does the action. The callbacks and routines hold a bare this,
 * so the dispose methods must stop them before the manager goes.
 */
#include "tutorial/satiety/SatietyTutorials.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/satiety/GardenButton.h"
#include "home/screens/satiety/GrillButton.h"
#include "pet/food/FoodRecord.h"
#include "pet/food/IFoodService.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/PropertiesSet.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/view/KeyPointType.h"
#include "pet/view/QuorbelineView.h"
#include "tutorial/machinery/TutorialBindings.h"
#include "tutorial/machinery/TutorialHand.h"
#include "tutorial/machinery/TutorialUserInteractionProvider.h"
#include "ui/kit/shelf/Shelf.h"
#include "ui/kit/shelf/ShelfCell.h"
#include "ui/screens/fridge/FridgeScreen.h"
#include "ui/screens/fridge/SubstanceItem.h"
#include "ui/screens/melting/MeltingScreen.h"

namespace Game::Tutorial::Satiety {

using ::Services::Tutorial::TutorialStep;
using UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen;
using UI::Screens::Fridge::FridgeScreen;
using UI::Screens::Melting::MeltingScreen;
using Listener = Utils::Events::Listener<>;

namespace {

// The fridge installer binds under these ids and SubstanceChoosingTutorialManager resolves by
// them; if the two sides differ, the lookups find nothing and no hand shows.
constexpr std::string_view kFridgeScreenId = "FridgeScreen";
constexpr std::string_view kFridgePointerId = "FridgePointerImage";

// The hand at a world position on an overlay canvas, where world units are screen pixels.
void PutAt(engine::Image* hand, engine::Vector3 world) { hand->GetTransform()->SetPosition(world); }

// Hidden buttons too: the garden's shows only once the fridge has been opened, and its hand waits for that.
engine::Button* ButtonOn(engine::Component* component) {
    // The true argument makes the search include inactive objects.
    return component ? component->GetGameObject()->GetComponentInChildren<engine::Button>(true) : nullptr;
}

}  // namespace

// ---- feeding

void FeedingTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_foodService);
    in.Resolve(_tutorialService);
    in.Resolve(_propertiesService);
    in.Resolve(_quorbeline);
    in.Resolve(_interactionProvider);
    // Screen, hand and camera are optional. Without any one of them ShowTutorial returns false,
    // while eating enough still completes the step.
    std::shared_ptr<SatietyScreen> screen;
    if (in.TryResolve(screen)) _screen = screen;
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
    std::shared_ptr<engine::Camera> camera;
    if (in.TryResolveId(camera, "GameplayCamera")) _camera = camera;
}

void FeedingTutorialManager::Initialize() {
    // The starting count is the baseline for Tick, which reacts only to later changes; the first
    // show comes from the delayed routine below.
    _foodsCount = _foodService->GetFoodRecordsCount();
    // The fridge waits until the energy context and the first game are done.
    if (!_tutorialService->IsStepCompleted(TutorialStep::EnergyContext) || !_tutorialService->IsGameFlowTutorialCompleted())
        if (SatietyScreen* screen = _screen.Get())
            if (auto* grill = screen->Grill()) grill->GetGameObject()->SetActive(false);
    _satiety = _propertiesService->PropertiesSet().Get<Game::Properties::SatietyProperty>();
    if (_satiety) _satiety->Level().AddOnChangeListener({this, &FeedingTutorialManager::HandleSatietyChange});
    _interactionProvider->OnInteractionStart().AddListener(Listener(this, &FeedingTutorialManager::HandleInteractionStart));
    _interactionProvider->OnInteractionEnd().AddListener(Listener(this, &FeedingTutorialManager::HandleInteractionEnd));
    // The routine runs under the lifetime token, so cancelling it in LateDispose keeps the delayed
    // call from reaching a manager that is gone.
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        co_await engine::Delay(0.5f);
        ShowTutorial(false);
    }).Forget();
}

// Polls the food count and acts when it changes or when an earlier show failed. For example, when
// the count goes from 0 to 1 before the cell exists, ShowTutorial returns false and _showPending
// is set, so the next Tick tries again although the count is still 1. Running out of food clears
// the pending show and hides the hand.
void FeedingTutorialManager::Tick() {
    const int count = _foodService->GetFoodRecordsCount();
    if (count == _foodsCount && !_showPending) return;
    _foodsCount = count;
    _showPending = false;
    if (count <= 0) HideTutorial();
    // The strip makes a new food's cell after the record comes, sometimes a frame later.
    else _showPending = !_isCompleted && !ShowTutorial(false);
}

// Goes from the first record to its type and from there to the cell on the strip; a missing link
// at any point gives null. It relies on _foodsCount as last read, not on a fresh count.
engine::Transform* FeedingTutorialManager::FirstFood() const {
    SatietyScreen* screen = _screen.Get();
    auto record = _foodsCount > 0 ? _foodService->GetFoodRecordByIndex(0) : nullptr;
    UI::Components::ShelfCell* cell = screen && record ? screen->CellOf(record->type) : nullptr;
    return cell ? cell->GetTransform() : nullptr;
}

// Turns the mouth's place in the game world into screen pixels, the units in which PutAt places
// the hand. Empty when the view, the mouth's key point or the camera is missing.
std::optional<engine::Vector3> FeedingTutorialManager::Mouth() const {
    auto* view = _quorbeline->View();
    auto* mouth = view ? view->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth) : nullptr;
    engine::Camera* camera = _camera.Get();
    if (!mouth || !camera) return std::nullopt;
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(mouth->GetTransform()->GetPosition());
    // Depth is dropped, as the hand lives on a flat overlay.
    return engine::Vector3{onScreen.x, onScreen.y, 0};
}

// Returns true only once a sequence has been started, which Tick uses to decide whether to try
// again. A repeat leaves the hand where the last round ended and lets the first move carry it back
// to the food.
bool FeedingTutorialManager::ShowTutorial(bool isRepeat) {
    engine::Image* hand = _pointerImage.Get();
    if (_isCompleted || _foodsCount <= 0 || !hand) return false;
    engine::Transform* food = FirstFood();
    const auto mouth = Mouth();
    // No first food on the strip, or no mouth to bring it to: nothing to show.
    if (!food || !mouth) return false;
    _currentTweenSequence.Kill();
    engine::Transform* t = hand->GetTransform();
    t->SetLocalScale({1, 1, 1});
    if (!isRepeat) {
        hand->GetGameObject()->SetActive(true);
        PutAt(hand, food->GetPosition());
        Hand::FadeInShow(hand);
    }
    // The cell can disappear while the loop runs, so it is held by a reference and its position is
    // read when the move starts. The mouth's position is taken once per round.
    engine::Ref<engine::Transform> foodRef(food);
    const engine::Vector3 to = *mouth;
    // The moves run beside the sequence, each overlapping the wait and press after it.
    _currentTweenSequence = engine::Tweens::Sequence();
    // The move to the food runs from 0 to 0.6 seconds and the press from 0.5 to 0.7. The move to
    // the mouth runs from 0.7 to 1.3 and the release from 1.2 to 1.4. After the pause the next
    // round starts at 1.8.
    _currentTweenSequence
        .AppendCallback([t, foodRef] {
            if (engine::Transform* f = foodRef.Get()) engine::Tweens::Move(t, f->GetPosition(), 0.6f);
        })
        .AppendInterval(0.5f)
        .Append(engine::Tweens::Scale(t, 0.8f, 0.2f))
        .AppendCallback([t, to] { engine::Tweens::Move(t, to, 0.6f); })
        .AppendInterval(0.5f)
        .Append(engine::Tweens::Scale(t, 1.0f, 0.2f))
        .AppendInterval(0.4f)
        .AppendCallback([this] { ShowTutorial(true); });
    return true;
}

void FeedingTutorialManager::HideTutorial() {
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _currentTweenSequence);
}

void FeedingTutorialManager::HandleInteractionStart() { HideTutorial(); }

void FeedingTutorialManager::HandleInteractionEnd() {
    // An active sequence means the hand is already looping, and a fresh show would make it jump
    // back to the food.
    if (!_currentTweenSequence.IsActive()) ShowTutorial(false);
}

void FeedingTutorialManager::HandleSatietyChange(float level, float) {
    // Reaching the level exactly is enough. The completed flag also ends the retries in Tick and
    // turns later calls of ShowTutorial into no-ops.
    if (_isCompleted || level < kFedLevel) return;
    _tutorialService->SetStepCompleted(TutorialStep::Feeding);
    _isCompleted = true;
    HideTutorial();
}

void FeedingTutorialManager::LateDispose() {
    _lifetime.Cancel();
    if (_satiety) _satiety->Level().RemoveOnChangeListener({this, &FeedingTutorialManager::HandleSatietyChange});
    _interactionProvider->OnInteractionStart().RemoveListener(Listener(this, &FeedingTutorialManager::HandleInteractionStart));
    _interactionProvider->OnInteractionEnd().RemoveListener(Listener(this, &FeedingTutorialManager::HandleInteractionEnd));
    _currentTweenSequence.Kill();
    if (engine::Image* hand = _pointerImage.Get()) {
        // The moves to the food and the mouth are tweens of their own, so killing the sequence
        // does not stop them; they are killed through their target.
        engine::Tweens::Kill(hand);
        engine::Tweens::Kill(hand->GetTransform());
    }
}

// ---- fridge opening

void FridgeOpeningTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    std::shared_ptr<engine::Button> button;
    if (in.TryResolve(button)) _fridgeButton = button;
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
}

void FridgeOpeningTutorialManager::Initialize() {
    // The id is kept so the listener can be removed later; 0 stands for no listener. The click
    // completes the step whether or not the hand is showing.
    if (engine::Button* button = _fridgeButton.Get()) _click = button->OnClick().Add([this] { Complete(); });
    Show();
}

// Asks for the step's state every frame, so the hand also goes when the step is completed by
// something other than this button. Show and Hide return at once if there is nothing to change,
// which is what allows calling them this often.
void FridgeOpeningTutorialManager::Tick() {
    if (!_tutorialService->IsStepCompleted(TutorialStep::FridgeOpening)) Show();
    else Hide();
}

// Two flags guard the start: _showing covers the wait for the end of the frame and
// _isAnimatingTutorial the time after it. Without the first, the calls from Initialize and Tick
// could queue several routines in one frame.
void FridgeOpeningTutorialManager::Show() {
    if (_showing || _isAnimatingTutorial) return;
    _showing = true;
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        co_await engine::WaitForEndOfFrame();
        // Cleared before the checks, so that a missing button or hand leaves the way open for the
        // next Tick to try again.
        _showing = false;
        engine::Button* button = _fridgeButton.Get();
        engine::Image* hand = _pointerImage.Get();
        if (!button || !hand || _isAnimatingTutorial) co_return;
        _isAnimatingTutorial = true;
        PutAt(hand, button->GetTransform()->GetPosition());
        // The negative x scale mirrors the hand left to right.
        hand->GetTransform()->SetLocalScale({-1, 1, 1});
        Hand::FadeInShow(hand);
        _currentTweenSequence = Hand::LoopingTapPulse(hand->GetTransform(), true);
    }).Forget();
}

void FridgeOpeningTutorialManager::Hide() {
    // A hide that arrives while a show is still waiting changes nothing here; the hand may then
    // appear, and the next Tick finds the step completed and hides it.
    if (!_isAnimatingTutorial) return;
    _isAnimatingTutorial = false;
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _currentTweenSequence, true);
}

void FridgeOpeningTutorialManager::Complete() {
    // The listener goes first, so further clicks on the fridge do not report the step again.
    if (engine::Button* button = _fridgeButton.Get(); button && _click) button->OnClick().Remove(_click);
    _click = 0;
    _tutorialService->SetStepCompleted(TutorialStep::FridgeOpening);
    Hide();
}

void FridgeOpeningTutorialManager::LateDispose() {
    // Stops a show that is still waiting for the end of the frame from touching this manager
    // afterwards.
    _lifetime.Cancel();
    _currentTweenSequence.Kill();
    if (engine::Button* button = _fridgeButton.Get(); button && _click) button->OnClick().Remove(_click);
    _click = 0;
}

// ---- garden opening

void GardenOpenTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    in.Resolve(_signalBus);
    std::shared_ptr<engine::Button> button;
    if (in.TryResolve(button)) _gardenButton = button;
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
}

// The hand appears by one of two routes: at once if the fridge has already been opened, or on the
// signal that its step was completed. Signals for other steps are ignored.
void GardenOpenTutorialManager::Initialize() {
    _subscription = _signalBus->Subscribe<::Services::Tutorial::TutorialStepCompleted>(
        [this](const ::Services::Tutorial::TutorialStepCompleted& completed) {
            if (completed.step == TutorialStep::FridgeOpening) Show();
        });
    _subscribed = true;
    if (engine::Button* button = _gardenButton.Get()) _click = button->OnClick().Add([this] { Complete(); });
    if (_tutorialService->IsStepCompleted(TutorialStep::FridgeOpening)) Show();
}

// Places the hand at the button's current position and starts the pulse without a fade. Killing
// the old sequence first means a second call restarts the pulse rather than running two on the
// same hand.
void GardenOpenTutorialManager::Show() {
    engine::Button* button = _gardenButton.Get();
    engine::Image* hand = _pointerImage.Get();
    if (!button || !hand) return;
    hand->GetGameObject()->SetActive(true);
    PutAt(hand, button->GetTransform()->GetPosition());
    _currentTweenSequence.Kill();
    _currentTweenSequence = Hand::LoopingTapPulse(hand->GetTransform());
}

// Runs from the garden button's click, which counts even if the hand was never shown.
void GardenOpenTutorialManager::Complete() {
    if (engine::Button* button = _gardenButton.Get(); button && _click) button->OnClick().Remove(_click);
    _click = 0;
    _tutorialService->SetStepCompleted(TutorialStep::GardenOpening);
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _currentTweenSequence, true);
}

void GardenOpenTutorialManager::LateDispose() {
    _currentTweenSequence.Kill();
    // The flag tells whether _subscription was ever filled in, so disposing without Initialize
    // does not pass on an empty one.
    if (_subscribed) _signalBus->TryUnsubscribe<::Services::Tutorial::TutorialStepCompleted>(_subscription);
    _subscribed = false;
    if (engine::Button* button = _gardenButton.Get(); button && _click) button->OnClick().Remove(_click);
    _click = 0;
}

// ---- substance choosing

void SubstanceChoosingTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    std::shared_ptr<FridgeScreen> screen;
    if (in.TryResolveId(screen, kFridgeScreenId)) _fridgeScreen = screen;
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolveId(hand, kFridgePointerId)) _pointerImage = hand;
}

void SubstanceChoosingTutorialManager::Initialize() {
    if (FridgeScreen* screen = _fridgeScreen.Get())
        screen->OnSubstancePressed().AddListener({this, &SubstanceChoosingTutorialManager::HandleSubstancePressed});
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        // ShowTutorial gives up when the strip has no items, so the first attempt waits a frame
        // instead of reading the strip during initialization.
        co_await engine::NextFrame();
        ShowTutorial(false);
    }).Forget();
}

// Reads the first item's position again on every round, so the hand follows a strip that has moved
// or been refilled. The pulse's callback starts the next round, which skips the fade in.
void SubstanceChoosingTutorialManager::ShowTutorial(bool isRepeat) {
    FridgeScreen* screen = _fridgeScreen.Get();
    engine::Image* hand = _pointerImage.Get();
    if (_done || !screen || !hand) return;
    // Records can outnumber cells, and a strip can be empty: then there is nothing to point at.
    if (screen->Items().empty() || !screen->Items().front()) return;
    PutAt(hand, screen->Items().front()->GetTransform()->GetPosition());
    if (!isRepeat) Hand::FadeInShow(hand);
    _currentTweenSequence.Kill();
    _currentTweenSequence = Hand::TapPulse(hand->GetTransform(), [this] { ShowTutorial(true); });
}

// Choosing any substance completes the step, not just the one under the hand, so the type is not
// looked at. _done keeps later presses from reporting again and stops a pending repeat.
void SubstanceChoosingTutorialManager::HandleSubstancePressed(Configs::RemoteConfig::Data::Foods::FoodType) {
    if (_done) return;
    _done = true;
    _tutorialService->SetStepCompleted(TutorialStep::SubstanceChoosing);
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _currentTweenSequence, true);
}

void SubstanceChoosingTutorialManager::LateDispose() {
    // If the screen closes within its first frame, the waiting routine ends here and never shows
    // the hand.
    _lifetime.Cancel();
    _currentTweenSequence.Kill();
    if (FridgeScreen* screen = _fridgeScreen.Get())
        screen->OnSubstancePressed().RemoveListener({this, &SubstanceChoosingTutorialManager::HandleSubstancePressed});
}

// ---- melting

void MeltingTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    in.Resolve(_tutorialUserInteractionProvider);
    std::shared_ptr<MeltingScreen> screen;
    if (in.TryResolve(screen)) _meltingScreen = screen;
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
}

void MeltingTutorialManager::Initialize() {
    _tutorialUserInteractionProvider->OnInteractionStart().AddListener(Listener(this, &MeltingTutorialManager::Hide));
    _tutorialUserInteractionProvider->OnInteractionEnd().AddListener(
        Listener(this, &MeltingTutorialManager::HandleInteractionEnd));
    if (MeltingScreen* screen = _meltingScreen.Get())
        screen->OnFinishMelt().AddListener(Listener(this, &MeltingTutorialManager::HandleFinishMelt));
    _listening = true;
    // The hand is active from the beginning and is shown and hidden by its alpha alone, so it
    // starts transparent and Show fades it in.
    if (engine::Image* hand = _pointerImage.Get()) {
        hand->GetGameObject()->SetActive(true);
        Hand::SetTransparent(hand);
    }
    Show();
}

void MeltingTutorialManager::Show() {
    engine::Image* hand = _pointerImage.Get();
    MeltingScreen* screen = _meltingScreen.Get();
    if (!hand || !screen) return;
    // Canvas units, so the start is a tenth of the screen's width on every scaled canvas.
    const auto* rect = screen->GetGameObject()->GetComponent<engine::RectTransform>();
    const float width = rect ? rect->GetRect().width : 0;
    // The factors come down to -width * kStartOffset: with a tenth and a width of 1000 the hand
    // starts at x = -100, left of the centre. Without a rect the width is 0, the hand sits in the
    // centre and the circle has no radius.
    hand->GetRectTransform()->SetAnchoredPosition({width * 0.5f * -2 * kStartOffset, 0});
    _tutorialTween.Kill();
    _tutorialTween = engine::Tweens::Sequence();
    _tutorialTween.Append(engine::Tweens::GraphicColor(hand, engine::Color(1, 1, 1, 1), 0.2f))
        .Append(engine::Tweens::Scale(hand->GetTransform(), 0.85f, 0.3f))
        .AppendInterval(0.5f)
        .AppendCallback([this] { CircleLoop(); });
}

// Clockwise round the centre through three quarters, from wherever the hand is, then again.
void MeltingTutorialManager::CircleLoop() {
    engine::Image* hand = _pointerImage.Get();
    if (!hand) return;
    engine::RectTransform* rect = hand->GetRectTransform();
    // Radius and starting angle come from where the hand is now. From (-100, 0) the radius is 100
    // and the angle 180 degrees; three quarters clockwise lead over the top and the right to -90
    // degrees, the bottom. The next round starts there, so the hand never jumps between rounds.
    const engine::Vector2 start = rect->GetAnchoredPosition();
    const float radius = start.Magnitude();
    const float from = std::atan2(start.y, start.x);
    constexpr float sweep = kCircleDegrees * std::numbers::pi_v<float> / 180.0f;
    engine::Ref<engine::RectTransform> ref(rect);
    // Runs as the last callback of the sequence it replaces, so there is no earlier loop left to
    // kill.
    _tutorialTween = engine::Tweens::Sequence();
    // Linear easing keeps the speed even; a curve that slowed at its ends would show as a halt
    // wherever two rounds meet.
    _tutorialTween
        .Append(engine::Tweens::Virtual(0.0f, 1.0f, kCircleSeconds, [ref, radius, from, sweep](float t) {
            if (engine::RectTransform* r = ref.Get()) {
                // Angles grow anticlockwise, so the sweep is subtracted to go clockwise.
                const float angle = from - sweep * t;
                r->SetAnchoredPosition({radius * std::cos(angle), radius * std::sin(angle)});
            }
        }).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { CircleLoop(); });
}

// Also the listener for the start of a touch. The tween is killed even when the hand is gone,
// which leaves HandleInteractionEnd free to call Show. The scale is reset because Show shrinks the
// hand to 0.85 and would otherwise start its next press from there.
void MeltingTutorialManager::Hide() {
    engine::Image* hand = _pointerImage.Get();
    _tutorialTween.Kill();
    if (!hand) return;
    hand->GetTransform()->SetLocalScale({1, 1, 1});
    Hand::SetTransparent(hand);
    hand->GetRectTransform()->SetAnchoredPosition({0, 0});
}

void MeltingTutorialManager::HandleInteractionEnd() {
    if (!_tutorialTween.IsActive()) Show();
}

// The hand keeps circling until the screen closes, unless a touch hid it first.
void MeltingTutorialManager::HandleFinishMelt() {
    _tutorialService->SetStepCompleted(TutorialStep::Melting);
    RemoveListeners();
}

// Called both when melting finishes and on disposal; the flag makes the second call do nothing.
void MeltingTutorialManager::RemoveListeners() {
    if (!_listening) return;
    _listening = false;
    _tutorialUserInteractionProvider->OnInteractionStart().RemoveListener(Listener(this, &MeltingTutorialManager::Hide));
    _tutorialUserInteractionProvider->OnInteractionEnd().RemoveListener(
        Listener(this, &MeltingTutorialManager::HandleInteractionEnd));
    if (MeltingScreen* screen = _meltingScreen.Get())
        screen->OnFinishMelt().RemoveListener(Listener(this, &MeltingTutorialManager::HandleFinishMelt));
}

void MeltingTutorialManager::Dispose() {
    RemoveListeners();
    // Ends the loop before the manager goes, since the callback to CircleLoop holds a bare this.
    _tutorialTween.Kill();
}

// ---- installers

namespace {

// For managers that need Tick; those without it are bound by hand below with just the interfaces
// they implement. NonLazy creates the manager even though nothing else asks for it.
template <class T>
void BindManager(engine::Container& container) {
    container.Bind<T, engine::IInitializable, engine::ITickable, engine::ILateDisposable>().template To<T>().AsSingle().NonLazy();
}


}  // namespace

void InstallSatietyScreenTutorials(engine::Container& container, SatietyScreen& screen) {
    auto tutorials = container.TryResolve<::Services::Tutorial::ITutorialService>();
    if (!tutorials) return;
    // The conditions are read once, at installation, so a step completed later does not bring in
    // another manager on this container. The fridge needs the same two conditions under which
    // FeedingTutorialManager leaves its button visible. The garden does not need the fridge step,
    // because its manager can wait for the signal.
    const bool feeding = !tutorials->IsStepCompleted(TutorialStep::Feeding);
    const bool fridge = !tutorials->IsStepCompleted(TutorialStep::FridgeOpening) &&
                        tutorials->IsStepCompleted(TutorialStep::EnergyContext) && tutorials->IsGameFlowTutorialCompleted();
    const bool garden = !tutorials->IsStepCompleted(TutorialStep::GardenOpening) && tutorials->IsGameFlowTutorialCompleted();
    if (!feeding && !fridge && !garden) return;
    // The fridge tutorial's button is the one found under Grill().
    engine::Button* fridgeButton = ButtonOn(screen.Grill());
    engine::Button* gardenButton = ButtonOn(screen.Garden());
    if (feeding) {
        TutorialUserInteractionProvider::Install(container, FeedingTutorialManager::kInteractionTimeout);
        // BindFor ties a value to one manager type, so the hands and buttons of the three
        // tutorials can share a container without being mixed up.
        BindFor<FeedingTutorialManager>(container, &screen);
        BindFor<FeedingTutorialManager>(container, Hand::Create("FeedingHand", HandParent(screen)));
        if (screen.Grill()) BindFor<FeedingTutorialManager>(container, screen.Grill()->GetGameObject());
        BindManager<FeedingTutorialManager>(container);
    }
    // Without a button there is nothing to point at, so neither the hand nor the manager is
    // created.
    if (fridge && fridgeButton) {
        BindFor<FridgeOpeningTutorialManager>(container, fridgeButton);
        BindFor<FridgeOpeningTutorialManager>(container, Hand::Create("FridgeHand", HandParent(screen)));
        BindManager<FridgeOpeningTutorialManager>(container);
    }
    if (garden && gardenButton) {
        BindFor<GardenOpenTutorialManager>(container, gardenButton);
        BindFor<GardenOpenTutorialManager>(container, Hand::Create("GardenHand", HandParent(screen)));
        container.Bind<GardenOpenTutorialManager, engine::IInitializable, engine::ILateDisposable>()
            .To<GardenOpenTutorialManager>()
            .AsSingle()
            .NonLazy();
    }
}

void InstallFridgeScreenTutorials(engine::Container& container, FridgeScreen& screen) {
    auto tutorials = container.TryResolve<::Services::Tutorial::ITutorialService>();
    // With the step already completed no hand is created, so the fridge opens without any tutorial
    // objects.
    if (!tutorials || tutorials->IsStepCompleted(TutorialStep::SubstanceChoosing)) return;
    BindFor<SubstanceChoosingTutorialManager>(container, &screen, kFridgeScreenId);
    BindFor<SubstanceChoosingTutorialManager>(container, Hand::Create("SubstanceHand", HandParent(screen)),
                                              kFridgePointerId);
    container.Bind<SubstanceChoosingTutorialManager, engine::IInitializable, engine::ILateDisposable>()
        .To<SubstanceChoosingTutorialManager>()
        .AsSingle()
        .NonLazy();
}

void InstallMeltingScreenTutorials(engine::Container& container, MeltingScreen& screen) {
    auto tutorials = container.TryResolve<::Services::Tutorial::ITutorialService>();
    if (!tutorials || tutorials->IsStepCompleted(TutorialStep::Melting)) return;
    // No timeout is given here, unlike on the feeding screen.
    TutorialUserInteractionProvider::Install(container, std::nullopt);
    BindFor<MeltingTutorialManager>(container, &screen);
    BindFor<MeltingTutorialManager>(container, Hand::Create("MeltingHand", HandParent(screen)));
    container.Bind<MeltingTutorialManager, engine::IInitializable, engine::IDisposable>()
        .To<MeltingTutorialManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Tutorial::Satiety
