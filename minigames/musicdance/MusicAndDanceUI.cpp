/*
 * Runs the board from start to teardown. Start draws the targets and launches the spawning
 * coroutine; a note then leaves the board by a matching drop judged in HandleNoteDragEnd, by
 * falling out in Update, or by a clearing of the whole board. The list of live notes is the shared
 * state: a note is taken out of it before it goes back to the pool, so a late drag end for it
 * finds nothing to judge. Enough sorted notes start ChangeTargetNotes, whose flag holds the
 * spawning loop until the new marks have settled. Setup and Inject have to run before Start.
 */
#include "minigames/musicdance/MusicAndDanceUI.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "contracts/foundation/utils/events/Listener.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/WhenAll.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/engine/audio/IAudioService.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/framework/session/MiniGameExitFlow.h"
#include "minigames/framework/widgets/MinigameProgressBar.h"
#include "minigames/musicdance/Behaviours/ComboText.h"
#include "minigames/musicdance/Items/Pool/NoteItemsPool.h"
#include "minigames/musicdance/MusicAndDanceCompanionsManager.h"
#include "minigames/musicdance/MusicAndDanceGenerator.h"
#include "minigames/musicdance/MusicAndDanceModeProvider.h"
#include "ui/components/healthbar/HealthBar.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderSetup.h"

namespace Game::MiniGames::MusicAndDance {

using Items::NoteItem;
using Items::NoteTarget;
using UI::Root::ScreensNavigator::Components::Header::CoinPanelPosition;
using UI::Root::ScreensNavigator::Components::Header::HeaderSetup;

void MusicAndDanceUI::Setup(SceneValues values) {
    // The check comes before any field is written, so a refused board keeps what it had.
    if (values.noteItemTargetContainers.empty() ||
        values.noteItemTargetContainers.size() >
            static_cast<std::size_t>(MusicAndDanceGenerator::kMaxTargets))
        throw std::invalid_argument("the music-and-dance board needs one to three target slots, not " +
                                    std::to_string(values.noteItemTargetContainers.size()));
    _noteItemsContainer = values.noteItemsContainer;
    for (engine::Transform* slot : values.noteItemTargetContainers) _slots.emplace_back(slot);
    _healthBar = values.healthBar;
    _closeButton = values.closeButton;
    _notesSortedText = values.notesSortedText;
    _progressBar = values.progressBar;
    _bubble = values.bubble;
    _cleareWave = values.cleareWave;
    _discoBlink = values.discoBlink;
    // The move has to come last, because the lines above still read from values. The copy kept
    // here serves the templates; scene objects are reached through the Refs, which can be tested
    // before use.
    _values = std::move(values);
}

void MusicAndDanceUI::Inject(engine::Injector& in) {
    // The header, audio and analytics may be absent and are tested where they are used. Services
    // such as the generator and the progress manager are used untested, so they must resolve.
    in.TryResolve(_header);
    in.Resolve(_modeProvider);
    in.Resolve(_miniGameManager);
    in.Resolve(_events);
    in.Resolve(_companions);
    in.Resolve(_generator);
    in.Resolve(_progress);
    in.Resolve(_exitFlow);
    in.TryResolve(_audio);
    in.TryResolve(_analytics);
    in.Resolve(_pool);
    // A weak pointer, so the board does not keep its container alive; SpawnNoteTargets makes
    // nothing once the container is gone.
    _container = in.GetContainer().weak_from_this();
}

void MusicAndDanceUI::Start() {
    _events->AddHandler(*this);
    // Kept as a member because OnDestroy has to hand the header the same object to take off.
    _headerSetup =
        std::make_shared<const HeaderSetup>(false, true, true, true, false, CoinPanelPosition::Center);
    if (_header) _header->AddVisualSetup(_headerSetup);
    if (engine::Button* close = _closeButton.Get()) {
        // The callback holds a Ref and not a bare this, so a press after the board is gone does
        // nothing.
        engine::Ref<MusicAndDanceUI> self(this);
        close->OnClick().Add([self] {
            if (MusicAndDanceUI* ui = self.Get()) ui->HandleClosePress();
        });
    }
    if (auto* lives = _healthBar.Get()) lives->Refill();
    if (_audio) {
        _successSource = _audio->GetSource("success");
        _mistakeSource = _audio->GetSource("mistake");
        _waveSource = _audio->GetSource("completed");
    }
    // Both effects are switched on but emptied, so that later a plain Play is enough and no
    // leftover particles show at the start.
    for (engine::ParticleSystem* effect : {_cleareWave.Get(), _discoBlink.Get()})
        if (effect) {
            effect->GetGameObject()->SetActive(true);
            effect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        }
    if (auto* bar = _progressBar.Get())
        bar->OnActiveStar().AddListener(
            Utils::Events::Listener<bool>(this, &MusicAndDanceUI::HandleStarActive));
    // The callbacks read the score, write it as text and tell whether two readings differ, so the
    // drop judgement never touches the text itself.
    BindData<std::int32_t>(
        [this] { return _progress->GetScore(); },
        [this](const std::int32_t& score) {
            if (engine::Text* text = _notesSortedText.Get()) text->SetText(std::to_string(score));
        },
        [](const std::int32_t& previous, const std::int32_t& current) { return previous != current; });
    // Tells OnDestroy that there are registrations to undo; a board destroyed before Start has
    // none.
    _started = true;

    // Targets come first, because a spawned note takes its marks from those the targets drew. The
    // tutorial flag is read just once, here, so it has to be set before Start runs.
    SpawnNoteTargets();
    if (!_disabledByTutorial) SpawnNoteItems();
}

void MusicAndDanceUI::OnDestroy() {
    _shouldSpawn = false;
    if (!_started) return;
    _events->RemoveHandler(*this);
    if (_header) _header->RemoveVisualSetup(_headerSetup);
    if (auto* bar = _progressBar.Get())
        bar->OnActiveStar().RemoveListener(
            Utils::Events::Listener<bool>(this, &MusicAndDanceUI::HandleStarActive));
    if (_audio)
        for (const auto& source : {_successSource, _mistakeSource, _waveSource})
            if (source.Get()) _audio->ReleaseSource(source);
}

void MusicAndDanceUI::SpawnNoteTargets() {
    auto container = _container.lock();
    if (!container) return;
    for (const auto& slot : _slots) {
        const Items::NoteParams mark = _generator->GetRandomParam();
        NoteTarget* target = NoteTarget::CreateFromTemplate(_values.noteTargetTemplate, slot.Get(),
                                                            *container, _miniGameManager);
        if (!target) {
            engine::Log::Error("the music-and-dance target template makes no target");
            continue;
        }
        // True puts the first mark on without the burst that a later change goes through.
        target->SetupNoteTarget(mark, true).Forget();
        _noteTargets.emplace_back(target);
    }
}

// Starts the spawning loop, or merely keeps a running one going: _spawning stays true until the
// coroutine ends, so a second call cannot start a second loop.
void MusicAndDanceUI::SpawnNoteItems() {
    _shouldSpawn = true;
    if (_spawning) return;
    _spawning = true;
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        const auto running = [this] { return !_miniGameManager->IsPaused(); };
        const auto unfrozen = [this] { return !_modeProvider->IsMovementStoppedForTutorial(); };
        const auto targetsSettled = [this] { return !_targetOnChange; };
        while (_shouldSpawn) {
            // During a target change the marks are being redrawn, so a note drawn now could belong
            // to a set that is half replaced.
            co_await engine::WaitUntil(targetsSettled);
            co_await CreateNoteItem(_generator->GetRandomParamsFromTarget(), false);
            co_await engine::WaitUntil(running);
            co_await engine::WaitUntil(unfrozen);
            // The wait is asked for anew on each pass, so the ramp shortens it as play goes on: 2
            // s less 0.01 s a step is about 1500 ms after 50 steps.
            co_await engine::DelayMs(_modeProvider->SpawnWaitMilliseconds());
            // A hold that is still on when the delay ends costs another full wait after it lifts,
            // so a note does not pop up the moment play resumes.
            while (_modeProvider->IsHeld()) {
                co_await engine::WaitUntil(running);
                co_await engine::WaitUntil(unfrozen);
                co_await engine::DelayMs(_modeProvider->SpawnWaitMilliseconds());
            }
        }
        _spawning = false;
    }).Forget();
}

// The note joins _noteItems before the first suspension, so a caller that merely starts the task
// finds it at the back of the list at once. The rest of the task is the reveal.
engine::Task<> MusicAndDanceUI::CreateNoteItem(Items::NoteParamsList marks, bool spawnedByTutorial) {
    engine::RectTransform* parent = _noteItemsContainer.Get();
    if (marks.empty() || !parent || !_pool) co_return;
    Utils::Pools::MonoSpawnParams spawn;
    spawn.parent = parent->GetTransform();
    spawn.position = parent->GetTransform()->GetPosition();
    spawn.rotation = parent->GetTransform()->GetRotation();
    engine::Ref<NoteItem> note = _pool->Spawn(spawn, {_values.noteItemTemplate, spawnedByTutorial});
    NoteItem* item = note.Get();
    if (!item) co_return;
    item->SetupNoteItem(marks, spawnedByTutorial);
    item->OnNoteDragEnd().AddListener(
        Utils::Events::Listener<NoteItem*>(this, &MusicAndDanceUI::HandleNoteDragEnd));
    _noteItems.push_back(note);
    // A note made while the targets change stays visible and skips the blink and the reveal wait.
    if (_targetOnChange) co_return;

    if (engine::ParticleSystem* blink = _discoBlink.Get()) {
        blink->GetTransform()->SetPosition(item->GetTransform()->GetPosition());
        blink->Play();
    }
    item->SetVisible(false);
    co_await engine::DelayMs(kRevealMs);
    // Asked through the Ref again, since the note may have been destroyed during the 250 ms.
    if (NoteItem* shown = note.Get()) shown->SetVisible(true);
}

// The caller takes the note off the list first. The listener comes off before pooling because
// CreateNoteItem adds it again on reuse, and a drop would otherwise be reported twice.
void MusicAndDanceUI::ReturnNote(NoteItem* note) {
    note->OnNoteDragEnd().RemoveListener(
        Utils::Events::Listener<NoteItem*>(this, &MusicAndDanceUI::HandleNoteDragEnd));
    _pool->Despawn(engine::Ref<NoteItem>(note), {});
}

void MusicAndDanceUI::ReturnAllNotes() {
    // The list is emptied before the first note is returned, so anything that reads the board
    // meanwhile sees no half-cleared list.
    auto notes = std::move(_noteItems);
    _noteItems.clear();
    for (auto it = notes.rbegin(); it != notes.rend(); ++it)
        if (NoteItem* note = it->Get()) ReturnNote(note);
}

void MusicAndDanceUI::Play(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.Get()) s->Play();
}

void MusicAndDanceUI::SendAnalytics(int score) {
    if (!_analytics || score <= 0) return;
    // Reports multiples of 10 and, up to 25, multiples of 5: 5, 10, 15, 20, 25, 30, 40. A score of
    // 35 is skipped because it is above 25.
    if (score % 10 != 0 && !(score % 5 == 0 && score <= 25)) return;
    _analytics->TrackEvent("music", "game_notes_completed",
                           nlohmann::ordered_json{{"level", std::to_string(score)}});
}

void MusicAndDanceUI::HandleNoteDragEnd(NoteItem* const& note) {
    // A note the board no longer holds (taken back while held) has nothing left to judge.
    auto held =
        std::find_if(_noteItems.begin(), _noteItems.end(), [&](const auto& n) { return n.Get() == note; });
    if (!note || held == _noteItems.end()) return;
    // Position, marks and origin are copied out now, because a match returns the note to the pool
    // while the loop still goes on over the other targets.
    const int before = _notesPlaced;
    const bool tutorialNote = note->SpawnedByTutorial();
    const engine::Vector3 at = note->GetTransform()->GetPosition();
    const Items::NoteParamsList marks = note->Params();
    NoteTarget* lastInReach = nullptr;
    bool sorted = false;
    for (const auto& ref : _noteTargets) {
        NoteTarget* target = ref.Get();
        if (!target) continue;
        const engine::Vector3 t = target->GetTransform()->GetPosition();
        const float dx = t.x - at.x;
        const float dy = t.y - at.y;
        // Squared lengths spare a root, and the edge is outside: a target exactly 2 units away
        // gives 4 >= 4 and is passed over.
        if (dx * dx + dy * dy >= kReach * kReach) continue;
        // The flag lets one drop score once, even when a second target in reach would match as
        // well.
        if (!sorted && std::find(marks.begin(), marks.end(), target->Param()) != marks.end()) {
            sorted = true;
            ++_notesPlaced;
            _noteItems.erase(std::find_if(_noteItems.begin(), _noteItems.end(),
                                          [&](const auto& n) { return n.Get() == note; }));
            ReturnNote(note);
            target->PlaySuccessAnimation();
            Play(_successSource);
            _onNoteSorted.Invoke();
            _progress->AddScore(1);
            if (auto* bar = _progressBar.Get()) bar->TryAddScore().Forget();
            SendAnalytics(_progress->GetScore());
        }
        lastInReach = target;
    }
    // An unchanged count means that no target in reach matched. However many were in reach, the
    // drop costs one life, and the last of them shakes. With none in reach nothing is judged.
    if (lastInReach && _notesPlaced == before) {
        if (!tutorialNote) DecrementHealth();
        lastInReach->PlayMistakeAnimation();
        Play(_mistakeSource);
    }
    // This runs after unmatched drops too, so a setting of 0 changes the targets on any release of
    // a held note, since 0 >= 0.
    if (_notesPlaced >= _modeProvider->GetParameters().changeTargetNotesEvery) {
        engine::Routines::Start(this, [this] { return ChangeTargetNotes(); }).Forget();
        _companions->SetNextStage();
        _notesPlaced = 0;
    }
}

// A board without a health bar has no lives to spend, so the first mistake ends the run.
void MusicAndDanceUI::DecrementHealth() {
    auto* lives = _healthBar.Get();
    if (!lives || !lives->TryDecrementHealth()) _miniGameManager->GameOver();
}

void MusicAndDanceUI::Update() {
    if (_miniGameManager->IsPaused()) return;
    // Walking backwards means that an erase shifts just the notes already visited. The index is
    // tested again because DecrementHealth can end the game, and what that sets off may shorten
    // the list.
    for (std::size_t i = _noteItems.size(); i-- > 0;) {
        if (i >= _noteItems.size()) continue;
        NoteItem* note = _noteItems[i].Get();
        if (!note) {
            _noteItems.erase(_noteItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!note->IsOffscreen()) continue;
        _noteItems.erase(_noteItems.begin() + static_cast<std::ptrdiff_t>(i));
        ReturnNote(note);
        DecrementHealth();
        Play(_mistakeSource);
    }
}

engine::Task<> MusicAndDanceUI::ChangeTargetNotes() {
    _targetOnChange = true;
    // The old marks are dropped before the loop below draws new ones, so the new set is drawn
    // against an empty list.
    _generator->ClearCurrentTargetsParams();
    if (engine::ParticleSystem* wave = _cleareWave.Get()) wave->Play();
    Play(_waveSource);
    std::vector<engine::Task<>> setups;
    for (const auto& ref : _noteTargets)
        if (NoteTarget* target = ref.Get())
            setups.push_back(target->SetupNoteTarget(_generator->GetRandomParam(), false));
    // The notes on the board were made for the old marks, so they go before the wait and not after
    // it.
    ReturnAllNotes();
    // The flag falls once the slowest target is done, and that lets the spawning loop go on.
    co_await engine::WhenAll(std::move(setups));
    _targetOnChange = false;
}

// Restores the lives and clears the board; the score, the targets and the count towards the next
// change stay as they were.
engine::Task<> MusicAndDanceUI::Respawn() {
    if (auto* lives = _healthBar.Get()) lives->Refill();
    ReturnAllNotes();
    co_return;
}

void MusicAndDanceUI::HandleClosePress() {
    _exitFlow->HandleExitButtonClick();
}

void MusicAndDanceUI::HandleStarActive(const bool& isLast) {
    // The last star skips the alternate dance but still shows the praise below.
    if (!isLast) _companions->TriggerAnimationOnActiveCompanions(Behaviours::DanceTrigger::DanceAlt);
    if (auto* bubble = _bubble.Get()) bubble->ShowText();
}

}  // namespace Game::MiniGames::MusicAndDance
