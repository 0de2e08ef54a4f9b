#pragma once
// Shows a new player how to sort a note: the board spawns nothing by itself; a tutorial note for the first
// target falls half the board and stops, and a hand drags it onto its target until the player does. A
// second note, for the third target, follows; once it is sorted the board spawns as usual.
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Container;
class Image;
}  // namespace engine
namespace Game::MiniGames::MusicAndDance {
class MusicAndDanceGenerator;
class MusicAndDanceModeProvider;
class MusicAndDanceUI;
namespace Items {
class NoteItem;
class NoteTarget;
}  // namespace Items
}  // namespace Game::MiniGames::MusicAndDance

namespace Game::Tutorial {
class TutorialUserInteractionProvider;
}

namespace Game::Tutorial::MiniGames {

class MusicAndDanceTutorialManager final : public engine::IInitializable,
                                           public engine::ITickable,
                                           public engine::ILateDisposable {
public:
    static constexpr float kInteractionTimeout = 2.0f;
    static constexpr std::size_t kFirstTarget = 0;
    static constexpr std::size_t kSecondTarget = 2;
    static constexpr int kNotesToSort = 2;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void LateDispose() override;

    bool IsCompleted() const { return _isCompleted; }
    int SortedNotesCount() const { return _sortedNotesCount; }

private:
    void SpawnTutorialNote(std::size_t target);
    Game::MiniGames::MusicAndDance::Items::NoteItem* FirstNote() const;
    Game::MiniGames::MusicAndDance::Items::NoteTarget* TargetOf(
        const Game::MiniGames::MusicAndDance::Items::NoteItem& note) const;
    void CheckFirstNote();
    void ShowTutorial(bool isRepeat);
    void HideTutorial();
    void Complete();
    void HandleInteractionStart();
    void HandleInteractionEnd();
    void HandleNoteSorted();

    std::shared_ptr<TutorialUserInteractionProvider> _interactionProvider;
    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<Game::MiniGames::MusicAndDance::MusicAndDanceUI> _musicAndDanceUI;
    std::shared_ptr<Game::MiniGames::MusicAndDance::MusicAndDanceModeProvider> _musicAndDanceModeProvider;
    std::shared_ptr<Game::MiniGames::MusicAndDance::MusicAndDanceGenerator> _musicAndDanceGenerator;
    engine::SequenceHandle _currentTweenSequence;
    bool _isCompleted = false;
    int _sortedNotesCount = 0;
    bool _tutorialStarted = false;
};

// A bool the scene may bind under this id; false keeps the tutorial out of the scene.
inline constexpr std::string_view kShowMusicAndDanceTutorialId = "MusicAndDanceTutorial/SHOW_TUTORIAL";

// Into the music-and-dance scene while the game runs as the player's first, unless the scene says no: the
// hand over the board, an interaction provider with a 2 s quiet time, and the manager.
void InstallMusicAndDanceTutorial(engine::Container& musicAndDanceScene);

}  // namespace Game::Tutorial::MiniGames
