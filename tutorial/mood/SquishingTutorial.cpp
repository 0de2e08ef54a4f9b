/*
 * Loops a hand animation over the pet until the mood rises above the complete level, then marks
 * the squishing step completed. InstallSquishingTutorial builds the canvas and the hand and binds
 * the manager, whose Initialize listens to the mood and to the player's touches. ShowTutorial
 * keeps itself going through the last callback of its own sequence; a touch hides the hand, and
 * the end of the interaction shows it again unless a sequence is still active. Once _isCompleted
 * is set, ShowTutorial does nothing, whichever path calls it.
 */
#include "tutorial/mood/SquishingTutorial.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/PropertiesSet.h"
#include "tutorial/machinery/TutorialHand.h"
#include "tutorial/machinery/TutorialUserInteractionProvider.h"

namespace Game::Tutorial::Mood {

using ::Services::Tutorial::TutorialStep;
using Listener = Utils::Events::Listener<>;

void SquishingTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    in.Resolve(_propertiesService);
    in.Resolve(_interactionProvider);
    // The hand is optional: without it nothing is drawn, but a full mood still completes the step.
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
}

void SquishingTutorialManager::Initialize() {
    _mood = _propertiesService->PropertiesSet().Get<Game::Properties::MoodProperty>();
    if (_mood) _mood->Level().AddOnChangeListener({this, &SquishingTutorialManager::HandleMoodChange});
    _interactionProvider->OnInteractionStart().AddListener(Listener(this, &SquishingTutorialManager::HandleInteractionStart));
    _interactionProvider->OnInteractionEnd().AddListener(Listener(this, &SquishingTutorialManager::HandleInteractionEnd));
    ShowTutorial(false);
}

// Listeners are removed by the same object and method pair that Initialize added, so the two lists
// must stay in step. The sequence is killed because its callback holds a bare this.
void SquishingTutorialManager::LateDispose() {
    if (_mood) _mood->Level().RemoveOnChangeListener({this, &SquishingTutorialManager::HandleMoodChange});
    _interactionProvider->OnInteractionStart().RemoveListener(Listener(this, &SquishingTutorialManager::HandleInteractionStart));
    _interactionProvider->OnInteractionEnd().RemoveListener(Listener(this, &SquishingTutorialManager::HandleInteractionEnd));
    _currentTweenSequence.Kill();
    if (engine::Image* hand = _pointerImage.Get()) {
        // Tweens started on their own, outside the sequence, are reached only through their
        // targets.
        engine::Tweens::Kill(hand);
        engine::Tweens::Kill(hand->GetTransform());
    }
}

// A first show puts the hand in the middle and fades it in, so the opening move from zero to zero
// is just a 0.6 second wait. A repeat skips both, and the same move glides the hand back from the
// drag's end. One round takes 0.6 + 0.2 + 0.6 + 0.2 + 0.4 = 2 seconds.
void SquishingTutorialManager::ShowTutorial(bool isRepeat) {
    engine::Image* hand = _pointerImage.Get();
    if (_isCompleted || !hand) return;
    engine::RectTransform* rect = hand->GetRectTransform();
    // A round cut short during the press leaves the hand smaller than full size.
    hand->GetTransform()->SetLocalScale({1, 1, 1});
    if (!isRepeat) {
        rect->SetAnchoredPosition({0, 0});
        Hand::FadeInShow(hand);
    }
    _currentTweenSequence.Kill();
    _currentTweenSequence = engine::Tweens::Sequence();
    _currentTweenSequence.Append(engine::Tweens::AnchorPos(rect, {0, 0}, 0.6f))
        .Append(engine::Tweens::Scale(hand->GetTransform(), 0.8f, 0.2f))
        .Append(engine::Tweens::AnchorPos(rect, {kDragX, kDragY}, 0.6f))
        .Append(engine::Tweens::Scale(hand->GetTransform(), 1.0f, 0.2f))
        .AppendInterval(0.4f)
        .AppendCallback([this] { ShowTutorial(true); });
}

void SquishingTutorialManager::HideTutorial() {
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _currentTweenSequence);
}

void SquishingTutorialManager::HandleInteractionStart() { HideTutorial(); }

void SquishingTutorialManager::HandleInteractionEnd() {
    if (!_currentTweenSequence.IsActive()) ShowTutorial(false);
}

void SquishingTutorialManager::HandleMoodChange(float level, float) {
    // The level must exceed the threshold: 0.99 does not complete the step, 0.995 does.
    if (_isCompleted || level <= kCompleteLevel) return;
    _tutorialService->SetStepCompleted(TutorialStep::Squishing);
    _isCompleted = true;
    HideTutorial();
}

namespace {
// Over the need screens (5), under the context arrows (7).
constexpr int kSortingOrder = 6;
// The pet's middle sits a little under the screen's centre.
constexpr float kPetMiddleY = -120;
}  // namespace

void InstallSquishingTutorial(engine::Container& moodScene) {
    auto tutorials = moodScene.TryResolve<::Services::Tutorial::ITutorialService>();
    if (!tutorials || tutorials->IsStepCompleted(TutorialStep::Squishing)) return;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("SquishingTutorialCanvas", kSortingOrder);
    engine::RectTransform* area = engine::UiFactory::CreateRect("SquishingTutorialArea", canvas->GetTransform());
    area->SetAnchoredPosition({0, kPetMiddleY});
    engine::Image* hand = Hand::Create("TutorialHand", area->GetTransform());
    TutorialUserInteractionProvider::Install(moodScene, SquishingTutorialManager::kInteractionTimeout);
    // The container holds the hand weakly, so the scene object alone decides its lifetime, and the
    // condition keeps this image from being injected into other classes.
    moodScene.Bind<engine::Image>()
        .FromWeak(engine::Ref<engine::Image>(hand).Weak())
        .WhenInjectedInto<SquishingTutorialManager>();
    moodScene.Bind<SquishingTutorialManager, engine::IInitializable, engine::ILateDisposable>()
        .To<SquishingTutorialManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Tutorial::Mood
