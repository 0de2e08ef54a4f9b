/*
 * Animates a hand in the washing scene that drags soap from the shelf over the pet and, once
 * soaping is finished, does the same with the shower. ShowTutorial picks the stroke, and the end
 * of each stroke calls it again, so the strokes loop until something hides the hand. Interaction
 * events hide it and bring it back. A rise of the washing level above the threshold completes the
 * Washing step, charges one blue soap and ends the tutorial.
 */
#include "tutorial/hygiene/WashingTutorial.h"

#include <string>

#include "care/washing/ShowerView.h"
#include "care/washing/SoapingManager.h"
#include "care/washing/WashingScene.h"
#include "care/washing/WashingUI.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/PropertiesSet.h"
#include "pet/needs/WashingProperty.h"
#include "pet/washing/IWashingService.h"
#include "pet/washing/SoapRecord.h"
#include "tutorial/machinery/TutorialHand.h"
#include "tutorial/machinery/TutorialUserInteractionProvider.h"
#include "ui/kit/shelf/ShelfCell.h"

namespace Game::Tutorial::Hygiene {

using ::Services::Tutorial::TutorialStep;
using Listener = Utils::Events::Listener<>;

void WashingTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    in.Resolve(_propertiesService);
    in.Resolve(_interactionProvider);
    in.Resolve(_washingService);
    // The shower, soaping manager, hand, shelf, canvas and camera may be absent. The code that
    // uses them tests for that, and a stroke lacking something it cannot do without is not played.
    in.TryResolve(_showerView);
    in.TryResolve(_soapingManager);
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
    std::shared_ptr<UI::Components::Shelf> shelf;
    if (in.TryResolve(shelf)) _shelf = shelf;
    std::shared_ptr<engine::Canvas> canvas;
    if (in.TryResolve(canvas)) _shelfCanvas = canvas;
    std::shared_ptr<engine::Camera> camera;
    if (in.TryResolveId(camera, Game::Care::Washing::WashingScene::kCameraId)) _washingCamera = camera;
}

void WashingTutorialManager::Initialize() {
    // Kept in a member so that LateDispose removes the listener from the same property it was
    // added to.
    _washing = _propertiesService->PropertiesSet().Get<Game::Properties::WashingProperty>();
    if (_washing) _washing->Level().AddOnChangeListener({this, &WashingTutorialManager::HandleWashingChange});
    _interactionProvider->OnInteractionStart().AddListener(Listener(this, &WashingTutorialManager::HandleInteractionStart));
    _interactionProvider->OnInteractionEnd().AddListener(Listener(this, &WashingTutorialManager::HandleInteractionEnd));
    if (_soapingManager)
        _soapingManager->OnSoapingFinished().AddListener(Listener(this, &WashingTutorialManager::HandleSoapingFinished));
    // The routine runs on the lifetime token, so LateDispose can stop it while it is still
    // waiting.
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        co_await engine::Delay(0.5f);
        ShowTutorial(false);
    }).Forget();
}

// Converts into the local space of the hand's parent, the space in which the strokes' fixed
// offsets are given, so both can be used in one sequence. The result is empty when the hand or its
// parent rect is missing or the conversion fails.
std::optional<engine::Vector2> WashingTutorialManager::Local(engine::Vector3 screenPoint) const {
    engine::Image* hand = _pointerImage.Get();
    auto* parent = hand ? hand->GetRectTransform()->ParentRect() : nullptr;
    engine::Vector2 local;
    if (!parent ||
        !engine::RectTransform::ScreenPointToLocalPointInRectangle(parent, {screenPoint.x, screenPoint.y}, nullptr, local))
        return std::nullopt;
    return local;
}

void WashingTutorialManager::FindStrip() {
    engine::GameObject* strip = engine::GameObject::Find("WashingCanvas");
    auto* ui = strip ? strip->GetComponent<Game::Care::Washing::WashingUI>() : nullptr;
    // The references stay as they were when no strip is found, so the next soaping stroke searches
    // again.
    if (!ui || !ui->Shelf()) return;
    _shelf = engine::Ref<UI::Components::Shelf>(ui->Shelf());
    if (auto* canvas = strip->GetComponent<engine::Canvas>()) _shelfCanvas = engine::Ref<engine::Canvas>(canvas);
}

// Called with false after the opening delay and after an interaction, which fades the hand in, and
// with true at the end of a stroke, when the hand is already visible.
void WashingTutorialManager::ShowTutorial(bool isRepeat) {
    engine::Image* hand = _pointerImage.Get();
    if (_isCompleted || !hand) return;
    // A stroke cut off between press and release leaves the hand at 0.8, so each stroke starts
    // from full size.
    hand->GetTransform()->SetLocalScale({1, 1, 1});
    if (!isRepeat) Hand::FadeInShow(hand);
    if (_soapingFinished) ShoweringStroke();
    else SoapingStroke();
}

void WashingTutorialManager::SoapingStroke() {
    // The strip may be made after the tutorial is installed: it is looked up again when first needed.
    if (!_shelf) FindStrip();
    UI::Components::Shelf* shelf = _shelf.Get();
    engine::Image* hand = _pointerImage.Get();
    engine::Canvas* canvas = _shelfCanvas.Get();
    if (!shelf || !hand) return;
    UI::Components::ShelfCell* cell = nullptr;
    // Stops at the first visible cell: with cells 0 and 1 hidden and 2 visible, the hand goes to
    // cell 2. With no visible cell there is no stroke.
    for (int i = 0; i < shelf->CellsCount() && !cell; ++i)
        if (shelf->Item(i)->IsVisible()) cell = shelf->Item(i);
    if (!cell) return;
    const auto at = Local(engine::RectTransform::WorldToScreenPoint(canvas ? canvas->GetWorldCamera() : nullptr,
                                                                    cell->GetTransform()->GetPosition()));
    if (!at) return;
    engine::RectTransform* rect = hand->GetRectTransform();
    engine::Transform* t = hand->GetTransform();
    _currentTweenSequence.Kill();
    _currentTweenSequence = engine::Tweens::Sequence();
    // Moves to the soap, shrinks to show the press, rubs through three points around the pet and
    // grows back on release. One round lasts 0.6 + 0.2 + 0.6 + 0.8 + 0.6 + 0.2 = 3 s.
    _currentTweenSequence.Append(engine::Tweens::AnchorPos(rect, *at, 0.6f))
        .Append(engine::Tweens::Scale(t, 0.8f, 0.2f))
        .Append(engine::Tweens::AnchorPos(rect, {-kStrokeX, kStrokeY}, 0.6f))
        .Append(engine::Tweens::AnchorPos(rect, {kStrokeX, -kStrokeY}, 0.8f))
        .Append(engine::Tweens::AnchorPos(rect, {kStrokeX, kStrokeY}, 0.6f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.2f))
        .AppendCallback([this] { ShowTutorial(true); });
}

void WashingTutorialManager::ShoweringStroke() {
    engine::Image* hand = _pointerImage.Get();
    engine::BoxCollider* collider = _showerView ? _showerView->ShowerCollider() : nullptr;
    engine::Camera* camera = _washingCamera.Get();
    if (!hand || !collider || !camera) return;
    // On the head itself, where a finger takes the shower: lower, and the press would miss its collider.
    const auto at = Local(camera->WorldToScreenPoint(collider->GetTransform()->GetPosition()));
    if (!at) return;
    engine::RectTransform* rect = hand->GetRectTransform();
    engine::Transform* t = hand->GetTransform();
    // The old stroke is stopped before its handle is overwritten, since HideTutorial and
    // LateDispose reach only the sequence the handle refers to.
    _currentTweenSequence.Kill();
    _currentTweenSequence = engine::Tweens::Sequence();
    _currentTweenSequence.Append(engine::Tweens::AnchorPos(rect, *at, 0.6f))
        .Append(engine::Tweens::Scale(t, 0.8f, 0.2f))
        .Append(engine::Tweens::AnchorPos(rect, {-kStrokeX, kStrokeY}, 0.6f))
        .Append(engine::Tweens::AnchorPos(rect, {kStrokeX, 0}, 0.8f))
        .Append(engine::Tweens::AnchorPos(rect, {-kStrokeX, -kStrokeY}, 0.6f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.2f))
        .AppendCallback([this] {
            // HandleInteractionStart does not hide the hand during the first shower stroke, so
            // that is made up for here: if the player is still interacting the hand goes away now,
            // otherwise the stroke repeats.
            _firstShoweringIterationShowed = true;
            if (_userInteracted) HideTutorial();
            else ShowTutorial(true);
        });
}

void WashingTutorialManager::HideTutorial() {
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _currentTweenSequence);
}

// Only sets the flag. A soaping stroke in progress plays on, and the next ShowTutorial call
// switches to the shower.
void WashingTutorialManager::HandleSoapingFinished() { _soapingFinished = true; }

// The first shower stroke always plays to its end, so the player sees where the water comes from.
void WashingTutorialManager::HandleInteractionStart() {
    // Recorded even when the method returns early below, because the shower stroke's last callback
    // reads it to decide whether to hide.
    _userInteracted = true;
    if (_soapingFinished && !_firstShoweringIterationShowed) return;
    HideTutorial();
}

void WashingTutorialManager::HandleInteractionEnd() {
    _userInteracted = false;
    // A sequence is still active here when the first shower stroke was left running through the
    // interaction. Restarting would cut it short, so the hand is shown anew only when nothing is
    // playing.
    if (!_currentTweenSequence.IsActive()) ShowTutorial(false);
}

// Only washing raises the level: a clean pet's drain above the threshold teaches nothing.
void WashingTutorialManager::HandleWashingChange(float level, float previous) {
    // Were kWashedLevel 80, a change from 70 to 85 would complete the step, while 60 to 75 stays
    // too low and 95 to 90 is a fall. A level exactly at the threshold does not count either.
    if (_isCompleted || level <= kWashedLevel || level <= previous) return;
    _tutorialService->SetStepCompleted(TutorialStep::Washing);
    // Keeps later rises from charging a second soap, and makes ShowTutorial return at once if an
    // interaction ends afterwards.
    _isCompleted = true;
    // The tutorial soap's one free use is charged now.
    auto record = _washingService->GetSoapRecordByType(Configs::RemoteConfig::Data::Soaps::SoapType::Blue);
    // A missing record costs only the warning; the step has already been completed above.
    if (record) record->DecrementResource();
    else engine::Log::Warning("washing learnt, but the player holds no blue soap to charge its use to");
    HideTutorial();
}

// Mirrors Initialize: each listener is removed under the same null check it was added with. The
// delayed first show is cancelled and the sequence killed as well, because their lambdas hold a
// raw this.
void WashingTutorialManager::LateDispose() {
    _lifetime.Cancel();
    if (_washing) _washing->Level().RemoveOnChangeListener({this, &WashingTutorialManager::HandleWashingChange});
    _interactionProvider->OnInteractionStart().RemoveListener(Listener(this, &WashingTutorialManager::HandleInteractionStart));
    _interactionProvider->OnInteractionEnd().RemoveListener(Listener(this, &WashingTutorialManager::HandleInteractionEnd));
    if (_soapingManager)
        _soapingManager->OnSoapingFinished().RemoveListener(Listener(this, &WashingTutorialManager::HandleSoapingFinished));
    _currentTweenSequence.Kill();
}

namespace {
// Over the washing strip (its canvas), under the context arrows (7).
constexpr int kSortingOrder = 6;
// The pet's middle, where the strokes centre.
constexpr float kPetMiddleY = -120;
}  // namespace

void InstallWashingTutorial(engine::Container& washingScene) {
    auto tutorials = washingScene.TryResolve<::Services::Tutorial::ITutorialService>();
    if (!tutorials || tutorials->IsStepCompleted(TutorialStep::Washing)) return;
    // The manager's Inject requires this service, so a scene without it gets no tutorial.
    if (!washingScene.TryResolve<Game::Services::Washing::IWashingService>()) return;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("WashingTutorialCanvas", kSortingOrder);
    engine::RectTransform* area = engine::UiFactory::CreateRect("WashingTutorialArea", canvas->GetTransform());
    // Shifting the area instead of each point keeps the stroke offsets symmetric around the pet: a
    // stroke point with y = 0 lies 120 units below the area's anchor.
    area->SetAnchoredPosition({0, kPetMiddleY});
    engine::Image* hand = Hand::Create("WashingHand", area->GetTransform());
    TutorialUserInteractionProvider::Install(washingScene, WashingTutorialManager::kInteractionTimeout);
    // Limited to this manager, so another class in the scene asking for an Image is not handed the
    // tutorial's hand through this binding.
    washingScene.Bind<engine::Image>()
        .FromWeak(engine::Ref<engine::Image>(hand).Weak())
        .WhenInjectedInto<WashingTutorialManager>();
    washingScene.Bind<WashingTutorialManager, engine::IInitializable, engine::ILateDisposable>()
        .To<WashingTutorialManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Tutorial::Hygiene
