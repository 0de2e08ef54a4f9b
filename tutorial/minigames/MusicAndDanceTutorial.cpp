/*
 * Runs the lesson as an exchange between the board and the player. Tick waits for the board's
 * targets, spawns the first note and watches it fall; CheckFirstNote then freezes movement through
 * the mode provider and starts the hand, whose gesture restarts itself. Interaction events hide
 * the hand and bring it back, and a sorted note lifts the freeze and leads to the second note or
 * to completion. While the freeze is set Tick checks nothing, so a path that lets play go on has
 * to clear it. The install function decides whether any of this enters the scene.
 */
#include "tutorial/minigames/MusicAndDanceTutorial.h"

#include <algorithm>
#include <string>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/engine/input/IInputService.h"
#include "minigames/framework/tutorial/MiniGamesTutorialInstaller.h"
#include "minigames/musicdance/Items/NoteItem.h"
#include "minigames/musicdance/Items/NoteTarget.h"
#include "minigames/musicdance/MusicAndDanceGenerator.h"
#include "minigames/musicdance/MusicAndDanceModeProvider.h"
#include "minigames/musicdance/MusicAndDanceUI.h"
#include "tutorial/machinery/TutorialHand.h"
#include "tutorial/machinery/TutorialUserInteractionProvider.h"

namespace Game::Tutorial::MiniGames {

using Game::MiniGames::MusicAndDance::MusicAndDanceGenerator;
using Game::MiniGames::MusicAndDance::MusicAndDanceModeProvider;
using Game::MiniGames::MusicAndDance::MusicAndDanceUI;
using Game::MiniGames::MusicAndDance::Items::NoteItem;
using Game::MiniGames::MusicAndDance::Items::NoteTarget;
using Listener = Utils::Events::Listener<>;

void MusicAndDanceTutorialManager::Inject(engine::Injector& in) {
    in.Resolve(_interactionProvider);
    std::shared_ptr<engine::Image> hand;
    // The hand is optional: without it the notes still stop and count, and the show and hide steps
    // do nothing.
    if (in.TryResolve(hand)) _pointerImage = hand;
    std::shared_ptr<MusicAndDanceUI> board;
    in.Resolve(board);
    _musicAndDanceUI = board;
    in.Resolve(_musicAndDanceModeProvider);
    in.Resolve(_musicAndDanceGenerator);
}

void MusicAndDanceTutorialManager::Initialize() {
    _interactionProvider->OnInteractionStart().AddListener(
        Listener(this, &MusicAndDanceTutorialManager::HandleInteractionStart));
    _interactionProvider->OnInteractionEnd().AddListener(
        Listener(this, &MusicAndDanceTutorialManager::HandleInteractionEnd));
    if (MusicAndDanceUI* board = _musicAndDanceUI.Get()) {
        board->OnNoteSorted().AddListener(Listener(this, &MusicAndDanceTutorialManager::HandleNoteSorted));
        // The board now spawns nothing by itself until Complete calls SpawnNoteItems.
        board->TutorialDisable(true);
    }
}

// Each listener is removed by building an equal one from the same object and method, so these
// calls must stay matched with those in Initialize.
void MusicAndDanceTutorialManager::LateDispose() {
    _interactionProvider->OnInteractionStart().RemoveListener(
        Listener(this, &MusicAndDanceTutorialManager::HandleInteractionStart));
    _interactionProvider->OnInteractionEnd().RemoveListener(
        Listener(this, &MusicAndDanceTutorialManager::HandleInteractionEnd));
    if (MusicAndDanceUI* board = _musicAndDanceUI.Get())
        board->OnNoteSorted().RemoveListener(Listener(this, &MusicAndDanceTutorialManager::HandleNoteSorted));
    // The gesture's end callback holds `this`, so it must not outlive the manager. The fade runs
    // on the image and the movement on its transform, hence the two further kills.
    _currentTweenSequence.Kill();
    if (engine::Image* hand = _pointerImage.Get()) {
        engine::Tweens::Kill(hand);
        engine::Tweens::Kill(hand->GetTransform());
    }
}

void MusicAndDanceTutorialManager::Tick() {
    MusicAndDanceUI* board = _musicAndDanceUI.Get();
    if (!board) return;
    if (!_tutorialStarted) {
        // The board lays out its targets when it starts, which may come after the first tick.
        if (board->NoteTargets().empty()) return;
        _tutorialStarted = true;
        SpawnTutorialNote(kFirstTarget);
    }
    // While the note is frozen the hand is brought back by HandleInteractionEnd alone. Checking
    // here as well would show it again right after a touch had hidden it.
    if (!_musicAndDanceModeProvider->IsMovementStoppedForTutorial()) CheckFirstNote();
}

void MusicAndDanceTutorialManager::SpawnTutorialNote(std::size_t target) {
    MusicAndDanceUI* board = _musicAndDanceUI.Get();
    // The empty check also guards the subtraction below, since size() - 1 would wrap round on an
    // empty list. With two targets, a request for index 2 becomes min(2, 1) = 1.
    if (!board || board->NoteTargets().empty()) return;
    const auto& targets = board->NoteTargets();
    // A board of fewer slots than the tutorial asks for gets its note for the last one.
    const NoteTarget* chosen = targets[std::min(target, targets.size() - 1)].Get();
    if (!chosen) return;
    // The call is not awaited, so the note may join the board's list later; until then FirstNote
    // returns null and the checks simply wait.
    board->CreateNoteItem(_musicAndDanceGenerator->GetRandomWithParam(chosen->Param()), true).Forget();
}

NoteItem* MusicAndDanceTutorialManager::FirstNote() const {
    const MusicAndDanceUI* board = _musicAndDanceUI.Get();
    if (!board || board->NoteItems().empty()) return nullptr;
    return board->NoteItems().front().Get();
}

// A note can carry several marks, and one shared mark is enough. If several targets match, the
// earliest in the board's list wins.
NoteTarget* MusicAndDanceTutorialManager::TargetOf(const NoteItem& note) const {
    const MusicAndDanceUI* board = _musicAndDanceUI.Get();
    if (!board) return nullptr;
    const auto& marks = note.Params();
    for (const auto& ref : board->NoteTargets())
        if (NoteTarget* target = ref.Get(); target && std::find(marks.begin(), marks.end(), target->Param()) != marks.end())
            return target;
    return nullptr;
}

void MusicAndDanceTutorialManager::CheckFirstNote() {
    if (_isCompleted) return;
    NoteItem* note = FirstNote();
    // A note already being dragged is left alone, so the freeze does not cut in on a player who
    // needs no hint.
    if (!note || !note->IsBelowTutorialHeight() || note->IsDragging()) return;
    if (!TargetOf(*note)) {
        // Nothing to point at (the targets changed under the note): the lesson cannot go on, so play does.
        Complete();
        return;
    }
    _musicAndDanceModeProvider->SetMovementStoppedForTutorial(true);
    // This is also reached after each quiet spell, and a gesture still running then must not be
    // restarted.
    if (!_currentTweenSequence.IsActive()) ShowTutorial(false);
}

// The first showing places the hand on the note and fades it in; repeats come from the gesture's
// own end callback and skip both. Positions are read anew each round, and the completed check ends
// the loop if a callback arrives late.
void MusicAndDanceTutorialManager::ShowTutorial(bool isRepeat) {
    engine::Image* hand = _pointerImage.Get();
    NoteItem* note = FirstNote();
    if (_isCompleted || !hand || !note) return;
    NoteTarget* target = TargetOf(*note);
    if (!target) return;
    engine::Transform* handTransform = hand->GetTransform();
    handTransform->SetLocalScale({1, 1, 1});
    const engine::Vector3 from = note->GetTransform()->GetPosition();
    if (!isRepeat) {
        handTransform->SetPosition(from);
        Hand::FadeInShow(hand);
    }
    _currentTweenSequence.Kill();
    _currentTweenSequence =
        Hand::DragGesture(handTransform, from, target->GetTransform()->GetPosition(), [this] { ShowTutorial(true); });
}

void MusicAndDanceTutorialManager::HideTutorial() {
    if (engine::Image* hand = _pointerImage.Get()) Hand::FadeOutHide(hand, _currentTweenSequence);
}

// The flag goes up first so that later callbacks return early, and the freeze is lifted before the
// board starts spawning. This can happen with no note sorted, when the first note has no target.
void MusicAndDanceTutorialManager::Complete() {
    _isCompleted = true;
    _musicAndDanceModeProvider->SetMovementStoppedForTutorial(false);
    if (MusicAndDanceUI* board = _musicAndDanceUI.Get()) board->SpawnNoteItems();
    HideTutorial();
}

void MusicAndDanceTutorialManager::HandleInteractionStart() { HideTutorial(); }

// Comes after kInteractionTimeout without a touch; if the note is still waiting, the hand returns.
void MusicAndDanceTutorialManager::HandleInteractionEnd() { CheckFirstNote(); }

void MusicAndDanceTutorialManager::HandleNoteSorted() {
    if (_isCompleted) return;
    _musicAndDanceModeProvider->SetMovementStoppedForTutorial(false);
    HideTutorial();
    // The first sorted note makes 1, below 2, and spawns the note for the third target; the second
    // makes 2 and completes.
    ++_sortedNotesCount;
    if (_sortedNotesCount >= kNotesToSort)
        Complete();
    else
        SpawnTutorialNote(kSecondTarget);
}

namespace {
// Near a note's size, so the hand reads over the notes and targets.
constexpr float kHandSize = 170;
}  // namespace

void InstallMusicAndDanceTutorial(engine::Container& musicAndDanceScene) {
    // Only a bound false stops the install; with nothing bound under the id the other conditions
    // decide.
    if (auto show = musicAndDanceScene.TryResolve<bool>(kShowMusicAndDanceTutorialId); show && !*show) return;
    auto remote = musicAndDanceScene.TryResolve<::Services::RemoteConfig::IRemoteConfigService>();
    auto tutorials = musicAndDanceScene.TryResolve<::Services::Tutorial::ITutorialService>();
    auto board = musicAndDanceScene.TryResolve<MusicAndDanceUI>();
    if (!remote || !tutorials || !board) return;
    if (!Game::MiniGames::MiniGamesTutorialGoal::Decide(Game::Services::MiniGames::MiniGameType::MusicAndDance,
                                                        *remote, *tutorials))
        return;
    if (!musicAndDanceScene.HasBinding<::Services::Input::IInputService>()) {
        engine::Log::Error("the music-and-dance hint needs the input service; the game plays without it");
        return;
    }
    // Created only after every condition has passed, so a refused install leaves no hand on the
    // board.
    engine::Image* hand = Hand::Create("MusicAndDanceTutorialHand", board->GetTransform(), kHandSize);
    TutorialUserInteractionProvider::Install(musicAndDanceScene, MusicAndDanceTutorialManager::kInteractionTimeout);
    // Limited to the manager, so that this hand does not answer other requests for an Image in the
    // scene.
    musicAndDanceScene.Bind<engine::Image>()
        .FromWeak(engine::Ref<engine::Image>(hand).Weak())
        .WhenInjectedInto<MusicAndDanceTutorialManager>();
    musicAndDanceScene
        .Bind<MusicAndDanceTutorialManager, engine::IInitializable, engine::ITickable, engine::ILateDisposable>()
        .To<MusicAndDanceTutorialManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Tutorial::MiniGames
