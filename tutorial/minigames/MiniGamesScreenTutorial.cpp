/*
 * Points a hand at one game's tile on the mini-games screen until a game is started, and records
 * the steps of opening a game and leaving the screen. The installer chooses from the steps already
 * completed whether to bind the manager at all. The manager waits for the tiles to appear, listens
 * to those that may be played, disables the others and puts the hand on the chosen tile. The pulse
 * then restarts itself from its own end callback until a start completes the step or the manager
 * is disposed.
 */
#include "tutorial/minigames/MiniGamesScreenTutorial.h"

#include <utility>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/RemoteValueReader.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "minigames/gamestab/MiniGameItem.h"
#include "minigames/gamestab/MiniGamesScreen.h"
#include "tutorial/machinery/TutorialHand.h"
#include "ui/header/Header.h"

namespace Game::Tutorial::MiniGames {

using ::Services::Tutorial::TutorialStep;
using UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreen;
using Listener = Utils::Events::Listener<>;

namespace {

// Gives null for a missing child or one without a MiniGameItem, so callers can walk all the grid's
// children and skip what is not a tile.
MiniGamesScreenTutorialManager::MiniGameItem* TileOf(engine::Transform* child) {
    return child ? child->GetGameObject()->GetComponent<MiniGamesScreenTutorialManager::MiniGameItem>()
                 : nullptr;
}

engine::Vector3 CentreOf(engine::Button* button) {
    auto* rect = button->GetGameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return button->GetTransform()->GetPosition();
    rect->SyncChain();
    const auto corners = rect->GetWorldCorners();
    // The midpoint of two opposite corners is the centre wherever the pivot lies: (0, 0) and (200,
    // 100) give (100, 50). The transform's position, used above when there is no rect, is the
    // pivot.
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void MiniGamesScreenTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    in.Resolve(_remoteConfig);
    // The header, the hand and the grid are optional here; the code that uses them checks for null
    // first.
    in.TryResolve(_header);
    std::shared_ptr<engine::Image> hand;
    if (in.TryResolve(hand)) _pointerImage = hand;
    std::shared_ptr<engine::RectTransform> grid;
    if (in.TryResolveId(grid, kContainerId)) _miniGamesGridContainer = grid;
}

void MiniGamesScreenTutorialManager::Initialize() {
    _miniGameNameForTutorial = _remoteConfig->GetValue(kGameNameKey).StringValue();
    // Hooked before the step check below, so a click on close is recorded even when no hand is to
    // be shown.
    if (engine::Button* close = _header ? _header->CloseButton() : nullptr) {
        _closeButton = engine::Ref<engine::Button>(close);
        _closeListener = close->OnClick().Add([this] { HandleCloseClick(); });
    }
    if (_tutorialService->IsStepCompleted(TutorialStep::MiniGameOpening)) return;
    // Bound to the lifetime token because the routine uses this object after its waits;
    // LateDispose cancels it.
    engine::Routines::Start(_lifetime.Token(), [this]() -> engine::Task<> {
        co_await engine::DelayMs(DELAY_BEFORE_TUTORIAL_START);
        // The screen lays out its tiles only after the interstitial of a first opening has closed.
        const auto spawned = [this] { return !_miniGamesGridContainer || GridHasTiles(); };
        // A grid that is gone also ends the wait, and PointAtTutorialGame then returns at its own
        // check. Otherwise the routine would poll until disposal.
        co_await engine::WaitUntil(spawned);
        PointAtTutorialGame();
    }).Forget();
}

bool MiniGamesScreenTutorialManager::GridHasTiles() const {
    engine::RectTransform* grid = _miniGamesGridContainer.Get();
    if (!grid) return false;
    engine::Transform* t = grid->GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i)
        if (TileOf(t->GetChild(i))) return true;
    return false;
}

void MiniGamesScreenTutorialManager::PointAtTutorialGame() {
    engine::RectTransform* grid = _miniGamesGridContainer.Get();
    if (!grid) return;
    const bool lockOthers = ::Services::RemoteValueReader::ReadBool(_remoteConfig->GetValue(kLockKey));
    const Listener complete(this, &MiniGamesScreenTutorialManager::Complete);
    engine::Transform* t = grid->GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) {
        MiniGameItem* item = TileOf(t->GetChild(i));
        if (!item) continue;
        // The tutorial's game is tested first, so its tile is listened to and keeps its button as
        // it is, even when locked or when the others are being locked. Of the rest, a locked tile,
        // or any tile while lockOthers is set, gets a dead button and no listener; a playable one
        // completes the step like the tutorial's own. With games A, B and C, B being the
        // tutorial's and lockOthers on, only B can complete it.
        if (item->MiniGameId() == _miniGameNameForTutorial) {
            // A game listed twice: the hand goes to its first tile; a start from either completes.
            if (!_miniGameForTutorial) _miniGameForTutorial = engine::Ref<MiniGameItem>(item);
            item->OnPlayPressed().AddListener(complete);
        } else if (item->IsLocked() || lockOthers) {
            if (engine::Button* button = item->ButtonComponent()) button->SetInteractable(false);
        } else {
            item->OnPlayPressed().AddListener(complete);
        }
        // Kept for LateDispose, which takes the listener off the tiles that still exist.
        _miniGameItems.emplace_back(item);
    }
    MiniGameItem* tile = _miniGameForTutorial.Get();
    engine::Image* hand = _pointerImage.Get();
    engine::Button* button = tile ? tile->ButtonComponent() : nullptr;
    // Gives up the hand alone: the listeners added above stay, so a start from one of those tiles
    // still completes the step.
    if (!tile || !hand || !button) return;
    // On the tile itself rather than its button: the button is the tile's background, and the picture and
    // the labels are drawn over it.
    engine::Transform* handTransform = hand->GetTransform();
    handTransform->SetParent(tile->GetTransform(), false);
    handTransform->SetLocalScale({1, 1, 1});
    // The hand is now a child of the tile, so the world centre is turned into the tile's space
    // before the offset is added.
    const engine::Vector3 centre = tile->GetTransform()->InverseTransformPoint(CentreOf(button));
    handTransform->SetLocalPosition({centre.x + kHandOffset.x, centre.y + kHandOffset.y, 0});
    // Last among its siblings, the hand is drawn over the tile's picture and labels.
    handTransform->SetAsLastSibling();
    ShowTutorial(false);
}

// Plays one pulse and calls itself with isRepeat when the pulse ends. The completed flag breaks
// this chain, and so does a hand that no longer exists.
void MiniGamesScreenTutorialManager::ShowTutorial(bool isRepeat) {
    engine::Image* hand = _pointerImage.Get();
    if (_isCompleted || !hand) return;
    // Faded in on the first call alone; doing it on a repeat would make the hand blink at each
    // cycle, every 0.8 s.
    if (!isRepeat) Hand::FadeInShow(hand);
    _tutorialTweenSequence.Kill();
    _tutorialTweenSequence = Hand::TapPulse(hand->GetTransform(), [this] { ShowTutorial(true); });
}

void MiniGamesScreenTutorialManager::Complete() {
    // Several tiles share this listener, so a second start must not record the step or start the
    // fade again.
    if (_isCompleted) return;
    _tutorialService->SetStepCompleted(TutorialStep::MiniGameOpening);
    _isCompleted = true;
    // FadeOutHide also kills the pulse, so its end callback does not come back to ShowTutorial.
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _tutorialTweenSequence);
}

void MiniGamesScreenTutorialManager::HandleCloseClick() {
    _tutorialService->SetStepCompleted(TutorialStep::MiniGameScreenClosing);
}

void MiniGamesScreenTutorialManager::LateDispose() {
    // Cancelled first, so that the waiting routine cannot add listeners to tiles after they have
    // been cleaned up.
    _lifetime.Cancel();
    // A listener built from the same object and method equals the one added earlier, so none has
    // to be stored.
    const Listener complete(this, &MiniGamesScreenTutorialManager::Complete);
    for (const auto& item : _miniGameItems)
        if (MiniGameItem* live = item.Get()) live->OnPlayPressed().RemoveListener(complete);
    _miniGameItems.clear();
    if (engine::Button* close = _closeButton.Get()) close->OnClick().Remove(_closeListener);
    _closeButton = {};
    _closeListener = 0;
    // The pulse's callback holds a pointer to this manager and must not run after it is gone.
    _tutorialTweenSequence.Kill();
    // Covers a screen left without its close button while this manager has seen no game started.
    // Once a start has completed the step, closing is recorded by the click alone.
    if (!_isCompleted) _tutorialService->SetStepCompleted(TutorialStep::MiniGameScreenClosing);
}

// ---- installer

MiniGamesScreenTutorialInstaller::MiniGamesScreenTutorialInstaller(MiniGamesScreen& screen)
    : _screen(&screen) {}

void MiniGamesScreenTutorialInstaller::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
}

void MiniGamesScreenTutorialInstaller::InstallBindings(engine::Container& container) {
    // With the whole flow finished nothing is bound and no step is recorded.
    if (_tutorialService->IsGameFlowTutorialCompleted()) return;
    // A game was opened on an earlier visit: being here again is a step of its own, recorded at
    // once. No manager is bound, so there is neither a hand nor a close listener.
    if (_tutorialService->IsStepCompleted(TutorialStep::MiniGameOpening)) {
        _tutorialService->SetStepCompleted(TutorialStep::MiniGameScreenShownAfterGameOpening);
        return;
    }
    MiniGamesScreen* screen = _screen.Get();
    engine::RectTransform* grid = screen ? screen->scrollContent.Get() : nullptr;
    // Checked before the hand is created, so a screen without a grid is left as it was.
    if (!grid) return;
    // Parented to the screen for now and inactive; PointAtTutorialGame moves it onto the tile.
    engine::Image* hand = Hand::Create("MiniGamesTutorialHand", screen->GetTransform());
    // Both objects are bound weakly, so the container does not keep them alive, and for this
    // manager alone, so no other class is given them.
    container.Bind<engine::Image>()
        .FromWeak(engine::Ref<engine::Image>(hand).Weak())
        .WhenInjectedInto<MiniGamesScreenTutorialManager>();
    container.Bind<engine::RectTransform>()
        .FromWeak(engine::Ref<engine::RectTransform>(grid).Weak())
        .WithId(std::string(MiniGamesScreenTutorialManager::kContainerId))
        .WhenInjectedInto<MiniGamesScreenTutorialManager>();
    // Nothing else asks for the manager, so NonLazy has it created when the container starts. The
    // two interfaces let the container call Initialize and LateDispose.
    container.Bind<MiniGamesScreenTutorialManager, engine::IInitializable, engine::ILateDisposable>()
        .To<MiniGamesScreenTutorialManager>()
        .AsSingle()
        .NonLazy();
}

void InstallMiniGamesScreenTutorial(engine::Container& container, MiniGamesScreen& screen) {
    container.Install(MiniGamesScreenTutorialInstaller(screen));
}

}  // namespace Game::Tutorial::MiniGames
