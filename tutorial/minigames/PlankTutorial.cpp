/*
 * Runs the plank hint as two looks of one hand picture and a cap on one strap. The installer puts
 * the hand on the touch panel and binds the manager only when the goal check passes. Initialize
 * starts the tapping loop, the first press swaps it for the held pose and tries to cap the strap,
 * and Tick retries the cap and watches for the strap to reach it. A full strap, a plank event or a
 * gap too narrow to cap all end in the same closing step, which runs once. One sequence handle is
 * shared by all the hand's animations, so each stage kills the last before starting its own.
 */
#include "tutorial/minigames/PlankTutorial.h"

#include <string>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "minigames/framework/tutorial/MiniGamesTutorialInstaller.h"
#include "minigames/plank/Behaviours/PressablePanel.h"
#include "minigames/plank/Behaviours/Strap.h"
#include "minigames/plank/Managers/PlankGameplayManager.h"
#include "minigames/plank/Managers/StrapController.h"
#include "tutorial/machinery/TutorialHand.h"

namespace Game::Tutorial::MiniGames {

using Game::MiniGames::Plank::Behaviours::PressablePanel;
using Game::MiniGames::Plank::Managers::PlankGameplayManager;
using Game::MiniGames::Plank::Managers::StrapController;
using Listener = Utils::Events::Listener<>;

namespace {
constexpr float kFadeIn = 0.4f;
constexpr float kPressed = 0.8f;
constexpr float kPressTime = 0.2f;
constexpr float kHoldDelay = 1.0f;
constexpr float kRelease = 0.4f;
constexpr float kFadeOut = 0.2f;
// A length the strap's own growth lands on exactly; float sums need no more room than this.
constexpr float kReached = 1e-4f;

void SetAlpha(engine::Image* image, float alpha) {
    engine::Color c = image->GetColor();
    c.a = alpha;
    image->SetColor(c);
}
}  // namespace

// The hand is optional: without it the references stay empty and the strap is still capped, only
// with nothing drawn. The two plank managers are used unchecked later on.
void PlankTutorialManager::Inject(engine::Injector& in) {
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) {
        _pointerImage = hand;
        _handRectTransform = hand->GetRectTransform();
    }
    in.Resolve(_plankGameplayManager);
    in.Resolve(_strapController);
    std::shared_ptr<PressablePanel> panel;
    in.Resolve(panel);
    _pressablePanel = panel;
}

void PlankTutorialManager::Initialize() {
    if (PressablePanel* panel = _pressablePanel.Get()) {
        panel->OnPointerDownEvent().AddListener(Listener(this, &PlankTutorialManager::HandlePanelDown));
        // Remembers that a listener is in place, so the first press and LateDispose between them
        // remove it just once.
        _listeningToPanel = true;
    }
    _plankGameplayManager->OnPlank().AddListener(Listener(this, &PlankTutorialManager::HandlePlank));
    if (engine::Image* hand = _pointerImage.Get()) hand->GetGameObject()->SetActive(true);
    RunTouchLoop();
}

void PlankTutorialManager::RunTouchLoop() {
    engine::Image* hand = _pointerImage.Get();
    if (!hand) return;
    SetAlpha(hand, 0);
    hand->GetTransform()->SetLocalScale({1, 1, 1});
    _currentTweenSequence.Kill();
    _currentTweenSequence = engine::Tweens::Sequence();
    // One round takes 0.4 + 0.2 + 0.2 + 0.4 = 1.2 seconds and ends as it began, clear and at full
    // scale, so the repeat shows no jump. The -1 repeats it until the handle is killed.
    _currentTweenSequence.Append(engine::Tweens::Fade(hand, 1, kFadeIn))
        .Append(engine::Tweens::Scale(hand->GetTransform(), kPressed, kPressTime))
        .Append(engine::Tweens::Scale(hand->GetTransform(), 1.0f, kPressTime))
        .Append(engine::Tweens::Fade(hand, 0, kFadeIn))
        .SetLoops(-1);
}

void PlankTutorialManager::HandlePanelDown() {
    // Only the first press counts; later ones must not restart the hold.
    if (_isStartTutorial) return;
    _isStartTutorial = true;
    if (PressablePanel* panel = _pressablePanel.Get(); panel && _listeningToPanel)
        panel->OnPointerDownEvent().RemoveListener(Listener(this, &PlankTutorialManager::HandlePanelDown));
    _listeningToPanel = false;
    if (engine::Image* hand = _pointerImage.Get()) {
        _currentTweenSequence.Kill();
        // The loop can be stopped at any point, half faded or half pressed, so alpha and scale are
        // reset before the hold begins.
        SetAlpha(hand, 0);
        hand->GetTransform()->SetLocalScale({1, 1, 1});
        _currentTweenSequence = engine::Tweens::Sequence();
        // Fades in for 0.4 seconds, waits 1, then shrinks to 0.8 in 0.2. With no loop and no
        // release the hand stays pressed until Finish.
        _currentTweenSequence.Append(engine::Tweens::Fade(hand, 1, kFadeIn))
            .AppendInterval(kHoldDelay)
            .Append(engine::Tweens::Scale(hand->GetTransform(), kPressed, kPressTime));
    }
    // Must come after the hold has been set up: on a narrow gap this calls Finish, whose release
    // has to replace the hold, not be replaced by it.
    LimitStrap();
}

bool PlankTutorialManager::LimitStrap() {
    // Once set this stays set, so one strap is capped and the limit is never worked out again.
    if (_isLimited) return true;
    // The first press may be the one that lays out the first gap: its strap may come after this handler.
    auto* strap = _strapController->Instance();
    const auto distance = _plankGameplayManager->DistanceBetweenBuildings();
    if (!strap || distance <= 0) return false;
    // With a distance of 300 and an offset of 20 the strap may grow to 280. With a distance of 15
    // the result is -5 and the hint ends instead.
    _limiteSize = static_cast<float>(distance) - _strapController->PositionOffset();
    if (_limiteSize <= 0) {
        // A gap too narrow to cap: nothing to show, the player bridges it freely.
        Finish();
        return false;
    }
    strap->SetLimiteSize(_limiteSize);
    _isLimited = true;
    return true;
}

void PlankTutorialManager::Tick() {
    // The order matters: LimitStrap is reached only between the first press and the end. It
    // returns false while there is no strap or gap yet, so the next tick tries again.
    if (!_isStartTutorial || _isFinishTutorial || !LimitStrap()) return;
    auto* strap = _strapController->Instance();
    if (strap && strap->Size() >= _limiteSize - kReached) Finish();
}

void PlankTutorialManager::HandlePlank() { Finish(); }

void PlankTutorialManager::Finish() {
    // Several paths lead here, and a second pass would restart the release on a hand that is
    // already going.
    if (_isFinishTutorial) return;
    _isFinishTutorial = true;
    engine::Image* hand = _pointerImage.Get();
    _currentTweenSequence.Kill();
    if (!hand) return;
    // The callback runs 0.6 seconds later, when the hand may be gone, so it holds a checked
    // reference and not the raw pointer.
    engine::Ref<engine::Image> ref(hand);
    _currentTweenSequence = engine::Tweens::Sequence();
    _currentTweenSequence.Append(engine::Tweens::Scale(hand->GetTransform(), 1.0f, kRelease))
        .Append(engine::Tweens::Fade(hand, 0, kFadeOut))
        .AppendCallback([ref] {
            if (engine::Image* image = ref.Get()) image->GetGameObject()->SetActive(false);
        });
}

void PlankTutorialManager::LateDispose() {
    _plankGameplayManager->OnPlank().RemoveListener(Listener(this, &PlankTutorialManager::HandlePlank));
    if (PressablePanel* panel = _pressablePanel.Get(); panel && _listeningToPanel)
        panel->OnPointerDownEvent().RemoveListener(Listener(this, &PlankTutorialManager::HandlePanelDown));
    _listeningToPanel = false;
    _currentTweenSequence.Kill();
    if (engine::Image* hand = _pointerImage.Get()) {
        // Fades target the image and scales its transform, so each target is cleared separately.
        engine::Tweens::Kill(hand);
        engine::Tweens::Kill(hand->GetTransform());
    }
}

namespace {
// Under "Tap to start", over the play area.
constexpr engine::Vector2 kHandAt{40, -560};
constexpr float kHandSize = 170;
}  // namespace

void InstallPlankTutorial(engine::Container& plankScene) {
    auto remote = plankScene.TryResolve<::Services::RemoteConfig::IRemoteConfigService>();
    auto tutorials = plankScene.TryResolve<::Services::Tutorial::ITutorialService>();
    auto panel = plankScene.TryResolve<PressablePanel>();
    // Without the config, the tutorial service or the panel there is no hint, and the scene plays
    // on without it.
    if (!remote || !tutorials || !panel) return;
    if (!Game::MiniGames::MiniGamesTutorialGoal::Decide(Game::Services::MiniGames::MiniGameType::Plank, *remote, *tutorials))
        return;
    engine::Image* hand = Hand::Create("PlankTutorialHand", panel->GetTransform(), kHandSize);
    hand->GetRectTransform()->SetAnchoredPosition(kHandAt);
    // The scene keeps ownership of the hand; the container gets a weak reference. The condition
    // keeps this picture from being handed to other classes that ask for an Image.
    plankScene.Bind<engine::Image>()
        .FromWeak(engine::Ref<engine::Image>(hand).Weak())
        .WhenInjectedInto<PlankTutorialManager>();
    // One instance stands behind all four types. Nothing else has to ask for it, so NonLazy is
    // what gets it created.
    plankScene.Bind<PlankTutorialManager, engine::IInitializable, engine::ITickable, engine::ILateDisposable>()
        .To<PlankTutorialManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Tutorial::MiniGames
