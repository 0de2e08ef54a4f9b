/*
 * Drives the pointing hand on the hygiene screen and in the cleaning scene, and marks the Cleaning
 * step completed once no dirt is left. The two install functions at the end create the hand images
 * and bind a manager only while its step is still open. On the screen, Tick follows ShouldShow and
 * starts or stops a pulse that renews itself through its own callback. In the cleaning scene,
 * interaction events hide and show the hand, and Show chooses between tapping a dirt spot and
 * dragging the tweezers. Each manager keeps its running animation in one sequence handle, which is
 * what its hide step stops.
 */
#include "tutorial/hygiene/HygieneTutorials.h"

#include <algorithm>
#include <string>

#include "care/cleaning/CleaningStateMachine.h"
#include "care/cleaning/CleaningToolController.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "home/screens/hygiene/HygieneScreen.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "pet/view/QuorbelineView.h"
#include "pet/visualizers/DirtSpotPicker.h"
#include "tutorial/machinery/TutorialBindings.h"
#include "tutorial/machinery/TutorialHand.h"
#include "tutorial/machinery/TutorialUserInteractionProvider.h"

namespace Game::Tutorial::Hygiene {

using ::Services::Tutorial::TutorialStep;
using UI::Scenes::Quorbeline::Screens::Hygiene::HygieneScreen;
using Listener = Utils::Events::Listener<>;

// ---- opening tutorials

void OpeningTutorialManager::Inject(engine::Injector& in) {
    // Only the tutorial service is a hard dependency. The hand, button and door may be absent, so
    // the methods below test each one before use.
    in.Resolve(_tutorialService);
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
    std::shared_ptr<engine::Button> button;
    if (in.TryResolve(button)) _button = button;
    std::shared_ptr<DoorShelf> door;
    if (in.TryResolve(door)) _doorShelf = door;
}

// A ShowTutorial routine may still be waiting in its delay with a raw this. Cancelling its token
// keeps it from resuming on a destroyed object.
OpeningTutorialManager::~OpeningTutorialManager() { _lifetime.Cancel(); }

void OpeningTutorialManager::Initialize() {
    if (!_tutorialService->IsGameFlowTutorialCompleted())
        if (DoorShelf* door = _doorShelf.Get()) door->SetActiveShortTutorDoor();
}

// Acts only when ShouldShow changes, so ShowTutorial(false) runs once per showing and the later
// pulses come from the tween callback. If the Cleaning step completes while its hand is pulsing,
// show turns false with _isActive still true, and the next Tick hides the hand.
void OpeningTutorialManager::Tick() {
    const bool show = ShouldShow();
    if (show && !_isActive) {
        // Set before the call because the routine reads the flag again after its delay and gives
        // up if the hint was withdrawn meanwhile.
        _isActive = true;
        ShowTutorial(false);
    } else if (!show && _isActive) {
        _isActive = false;
        Hide();
    }
}

// Plays one pulse per call. The first call waits a second and fades the hand in; the pulse's
// callback then calls again with isRepeat true, which skips both.
void OpeningTutorialManager::ShowTutorial(bool isRepeat) {
    engine::Routines::Start(_lifetime.Token(), [this, isRepeat]() -> engine::Task<> {
        if (!_button || !_pointerImage) co_return;
        if (!isRepeat) {
            co_await engine::Delay(1.0f);
            if (!_isActive || !_pointerImage) co_return;
            Hand::FadeInShow(_pointerImage.Get());
        }
        // The loop ends here once Tick has cleared _isActive: no new pulse is made, so no further
        // callback follows.
        if (!_isActive || !_button || !_pointerImage) co_return;
        engine::Image* hand = _pointerImage.Get();
        // Read anew for each pulse, so the hand keeps up with a button that moves between pulses.
        hand->GetTransform()->SetPosition(_button->GetTransform()->GetPosition());
        _currentTweenSequence.Kill();
        _currentTweenSequence = Hand::TapPulse(hand->GetTransform(), [this] { ShowTutorial(true); }, true);
    }).Forget();
}

void OpeningTutorialManager::Hide() {
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _currentTweenSequence, true);
}

bool CleaningOpeningTutorialManager::ShouldShow() const {
    return !_tutorialService->IsStepCompleted(TutorialStep::Cleaning);
}

// Needs Cleaning to be completed while the cleaning rule needs it open, so the two hands are never
// due at the same time.
bool WashingOpeningTutorialManager::ShouldShow() const {
    return _tutorialService->IsGameFlowTutorialCompleted() && _tutorialService->IsStepCompleted(TutorialStep::Cleaning) &&
           !_tutorialService->IsStepCompleted(TutorialStep::Washing);
}

// ---- cleaning

void CleaningTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_cleaningStateMachine);
    in.Resolve(_tutorialService);
    in.Resolve(_quorbeline);
    in.Resolve(_dirtSpotPicker);
    in.Resolve(_tutorialUserInteractionProvider);
    std::shared_ptr<engine::RectTransform> container;
    if (in.TryResolve(container)) _pointerContainer = container;
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
    std::shared_ptr<engine::Camera> camera;
    if (in.TryResolveId(camera, "GameplayCamera")) _gameplayCamera = camera;
    std::shared_ptr<Game::Care::Cleaning::CleaningToolController> tool;
    // The tweezers are taken to be the tool's first child. Without one _tweezer stays empty, and
    // TweezerDrag then shows nothing.
    if (in.TryResolve(tool) && tool && tool->GetTransform()->GetChildCount() > 0)
        _tweezer = engine::Ref<engine::Transform>(tool->GetTransform()->GetChild(0));
}

void CleaningTutorialManager::Initialize() {
    _tutorialUserInteractionProvider->OnInteractionStart().AddListener(Listener(this, &CleaningTutorialManager::Hide));
    _tutorialUserInteractionProvider->OnInteractionEnd().AddListener(Listener(this, &CleaningTutorialManager::Show));
    _listening = true;
    engine::Image* hand = _pointerImage.Get();
    // Without a hand there is nothing to animate, but Tick still watches the dirt and completes
    // the step.
    if (!hand) return;
    _startRot = hand->GetTransform()->GetRotation();
    // From here on the object stays active and is hidden through its alpha alone, so the tweens
    // only have to change the colour.
    hand->GetGameObject()->SetActive(true);
    Hand::SetTransparent(hand);
    // Read once: a change of the mode while the scene is open does not switch between tapping and
    // dragging.
    _isAutoClick = _cleaningStateMachine->IsAutoClick();
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        co_await engine::Delay(0.5f);
        Show();
    }).Forget();
}

bool CleaningTutorialManager::AnyDirtLeft() const { return !_dirtSpotPicker->DirtDictionary().empty(); }

// Goes from world to screen through the gameplay camera, then into the container's local space. An
// empty result means a missing camera or container or a failed conversion; DirtTap and TweezerDrag
// then show nothing new, while TweezerDragCycle keeps its last position.
std::optional<engine::Vector2> CleaningTutorialManager::ScreenPosition(const engine::Transform& target) const {
    engine::Camera* camera = _gameplayCamera.Get();
    engine::RectTransform* container = _pointerContainer.Get();
    if (!camera || !container) return std::nullopt;
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(target.GetPosition());
    engine::Vector2 local;
    // The hand's canvas is an overlay: no interface camera.
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(container, {onScreen.x, onScreen.y}, nullptr, local))
        return std::nullopt;
    return local;
}

// Left of the container's middle the hand turns over, so it still points inwards.
void CleaningTutorialManager::Rotate(engine::Vector2 target) {
    engine::Image* hand = _pointerImage.Get();
    if (!hand) return;
    // At x = -120 the turned rotation is set; at x = 0 or 120 the rotation saved in Initialize
    // comes back.
    hand->GetTransform()->SetRotation(target.x < 0 ? engine::Quaternion(-0.7071068f, 0.7071068f, 0, 0) : _startRot);
}

// Runs after the opening delay and after each interaction. _isAnimated is raised only by
// TweezerDrag, so a second call leaves a running drag alone, whereas DirtTap starts over each
// time.
void CleaningTutorialManager::Show() {
    if (_isAnimated || !AnyDirtLeft() || _completed) return;
    if (_isAutoClick) TweezerDrag();
    else DirtTap();
}

void CleaningTutorialManager::DirtTap() {
    engine::Image* hand = _pointerImage.Get();
    auto* view = _quorbeline->View();
    if (!hand || !view) return;
    // The spot listed first; the dictionary has no order of its own, so the lowest spot keeps it steady.
    const auto& dirt = _dirtSpotPicker->DirtDictionary();
    // With key points 5, 2 and 9 in the dictionary, the piece at 2 is chosen on every call.
    auto first = std::min_element(dirt.begin(), dirt.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a.second.keyPoint) < static_cast<int>(b.second.keyPoint);
    });
    // An empty dictionary, a key point the view does not have and one without a container all end
    // as an empty target, which leaves the current animation untouched.
    auto* point = first != dirt.end() ? view->GetKeyPoint(first->second.keyPoint) : nullptr;
    const auto target = point && point->Container() ? ScreenPosition(*point->Container()) : std::nullopt;
    if (!target) return;
    _screenPosition = *target;
    Rotate(*target);
    hand->GetRectTransform()->SetAnchoredPosition(*target);
    engine::Transform* t = hand->GetTransform();
    _tutorialTween.Kill();
    _tutorialTween = engine::Tweens::Sequence();
    // The loop is made only when it starts, so a hide before then leaves no paused tween behind.
    _tutorialTween.AppendInterval(0.5f)
        .Append(engine::Tweens::GraphicColor(hand, engine::Color(1, 1, 1, 1), 0.2f))
        .AppendCallback([this, t] {
            // The handle now refers to the loop instead of the lead-in, so Hide can stop it. One
            // round lasts 0.3 + 0.5 + 0.3 = 1.1 s and repeats until killed.
            _tutorialTween = engine::Tweens::Sequence();
            _tutorialTween.Append(engine::Tweens::Scale(t, 0.85f, 0.3f))
                .AppendInterval(0.5f)
                .Append(engine::Tweens::Scale(t, 1.0f, 0.3f))
                .SetLoops(-1);
        });
}

void CleaningTutorialManager::TweezerDrag() {
    engine::Image* hand = _pointerImage.Get();
    engine::Transform* tweezer = _tweezer.Get();
    const auto target = tweezer ? ScreenPosition(*tweezer) : std::nullopt;
    if (!hand || !target) return;
    // Raised only once a target is known, so a failed attempt does not block the next Show.
    _isAnimated = true;
    _screenPosition = *target;
    Rotate(*target);
    _tutorialTween.Kill();
    _tutorialTween = engine::Tweens::Sequence();
    _tutorialTween.AppendInterval(1.0f).AppendCallback([this] { TweezerDragCycle(); });
}

// Each drag starts where the tweezers are now: after a pull they fly on to the next piece, and a hand
// shown while they fly would otherwise keep pressing where they were.
void CleaningTutorialManager::TweezerDragCycle() {
    engine::Image* hand = _pointerImage.Get();
    if (!hand) return;
    // If the tweezers cannot be projected at this moment, the last known position is used again.
    if (engine::Transform* tweezer = _tweezer.Get())
        if (const auto target = ScreenPosition(*tweezer)) _screenPosition = *target;
    const engine::Vector2 from = _screenPosition;
    Rotate(from);
    engine::RectTransform* rect = hand->GetRectTransform();
    engine::Transform* t = hand->GetTransform();
    rect->SetAnchoredPosition(from);
    _tutorialTween = engine::Tweens::Sequence();
    // One cycle lasts 0.2 + 0.3 + 0.5 + 0.5 + 0.2 + 0.3 = 2 s. The drag ends at the point mirrored
    // through the container's origin, so a start at (-150, 80) ends at (150, -80). The hand fades
    // out before the next cycle moves it back, which hides the jump.
    _tutorialTween.Append(engine::Tweens::GraphicColor(hand, engine::Color(1, 1, 1, 1), 0.2f))
        .Append(engine::Tweens::Scale(t, 0.85f, 0.3f))
        .AppendInterval(0.5f)
        .Append(engine::Tweens::AnchorPos(rect, {-from.x, -from.y}, 0.5f))
        .Append(engine::Tweens::GraphicColor(hand, engine::Color(1, 1, 1, 0), 0.2f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.3f))
        .AppendCallback([this] { TweezerDragCycle(); });
}

// The sequence can be killed in any phase, so scale and alpha are reset by hand; otherwise a hand
// stopped mid-press would reappear at 0.85. Clearing _isAnimated lets Show start a drag again.
void CleaningTutorialManager::Hide() {
    _isAnimated = false;
    _tutorialTween.Kill();
    if (engine::Image* hand = _pointerImage.Get()) {
        hand->GetTransform()->SetLocalScale({1, 1, 1});
        Hand::SetTransparent(hand);
    }
}

// Polls the dirt each frame. A pet with no dirt completes the step on the first Tick, before the
// hand has been shown.
void CleaningTutorialManager::Tick() {
    if (_completed || AnyDirtLeft()) return;
    Hide();
    _tutorialService->SetStepCompleted(TutorialStep::Cleaning);
    RemoveListeners();
    // From now on Tick does nothing, and Show returns early even if the delayed call from
    // Initialize has yet to arrive.
    _completed = true;
}

// Both Tick and Dispose call this; the flag turns the second call, or one made before Initialize,
// into a no-op.
void CleaningTutorialManager::RemoveListeners() {
    if (!_listening) return;
    _listening = false;
    _tutorialUserInteractionProvider->OnInteractionStart().RemoveListener(Listener(this, &CleaningTutorialManager::Hide));
    _tutorialUserInteractionProvider->OnInteractionEnd().RemoveListener(Listener(this, &CleaningTutorialManager::Show));
}

// Closes each way back into this object: the delayed Show, the tween callbacks and the interaction
// events.
void CleaningTutorialManager::Dispose() {
    _lifetime.Cancel();
    _tutorialTween.Kill();
    RemoveListeners();
}

// ---- installers

namespace {

template <class T>
void InstallOpening(engine::Container& container, HygieneScreen& screen, engine::Button* button, DoorShelf* door,
                    const char* handName) {
    // Without a button to point at, no hand is created and no manager is bound.
    if (!button) return;
    // Hand, button and door are bound per manager type, because both opening tutorials can live in
    // one container and each needs its own set.
    BindFor<T>(container, Hand::Create(handName, HandParent(screen)));
    BindFor<T>(container, button);
    BindFor<T>(container, door);
    container.Bind<T, engine::IInitializable, engine::ITickable>().template To<T>().AsSingle().NonLazy();
}

// Over the cleaning scene's pet and tweezers, under the context arrows (7).
constexpr int kCleaningHandSortingOrder = 6;

}  // namespace

void InstallHygieneScreenTutorials(engine::Container& container, HygieneScreen& screen) {
    auto tutorials = container.TryResolve<::Services::Tutorial::ITutorialService>();
    if (!tutorials) return;
    using Type = HygieneScreen::HygieneContextType;
    if (!tutorials->IsStepCompleted(TutorialStep::Cleaning))
        InstallOpening<CleaningOpeningTutorialManager>(container, screen, screen.GetButtonByType(Type::Cleaning),
                                                       screen.DoorShelfRight(), "CleaningOpeningHand");
    // Installed even while Cleaning is still open. ShouldShow holds the hand back until it is due,
    // so the washing hint can appear without the screen being opened again.
    if (!tutorials->IsStepCompleted(TutorialStep::Washing))
        InstallOpening<WashingOpeningTutorialManager>(container, screen, screen.GetButtonByType(Type::Washing),
                                                      screen.DoorShelfLeft(), "WashingOpeningHand");
}

void InstallCleaningTutorial(engine::Container& cleaningScene) {
    auto tutorials = cleaningScene.TryResolve<::Services::Tutorial::ITutorialService>();
    if (!tutorials || tutorials->IsStepCompleted(TutorialStep::Cleaning)) return;
    // The manager's Inject resolves both of these as required, so a scene lacking either gets no
    // tutorial.
    if (!cleaningScene.TryResolve<Game::Care::Cleaning::CleaningStateMachine>() ||
        !cleaningScene.TryResolve<Game::Quorbeline::Visualizers::DirtSpotPicker>())
        return;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("CleaningTutorialCanvas", kCleaningHandSortingOrder);
    engine::RectTransform* area = engine::UiFactory::CreateStretched("CleaningTutorialArea", canvas->GetTransform());
    engine::Image* hand = Hand::Create("CleaningHand", area->GetTransform());
    // Inject also requires this provider, whose events hide and show the hand.
    TutorialUserInteractionProvider::Install(cleaningScene, CleaningTutorialManager::kInteractionTimeout);
    cleaningScene.Bind<CleaningTutorialManager, engine::IInitializable, engine::ITickable, engine::IDisposable>()
        .To<CleaningTutorialManager>()
        .AsSingle()
        .NonLazy();
    BindFor<CleaningTutorialManager>(cleaningScene, area);
    BindFor<CleaningTutorialManager>(cleaningScene, hand);
}

}  // namespace Game::Tutorial::Hygiene
