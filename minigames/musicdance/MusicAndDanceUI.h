#pragma once
// The board and its main loop: the targets, a note one interval after the last one's reveal, the drop
// judgement, score, lives, the target change every few sorted notes and the clearing after a continue.
// The spawning loop, the ramp and a target change meet only through the target change's flag and the
// session's pause; every wait counts game time.
#include <memory>
#include <vector>

#include "contracts/foundation/utils/events/Event.h"
#include "contracts/minigames/framework/IRespawnHandler.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/musicdance/Items/NoteItem.h"
#include "minigames/musicdance/Items/NoteTarget.h"
#include "ui/kit/screens/DataBindingView.h"

namespace engine {
class AudioSource;
class Button;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Services::Audio {
class IAudioService;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace UI::Components::HealthBar {
class HealthBar;
}
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
class HeaderSetup;
}  // namespace UI::Root::ScreensNavigator::Components::Header
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
class IMiniGameProgressManager;
}  // namespace Game::Services::MiniGames

namespace Game::MiniGames {
class IMiniGameManager;
class MiniGameExitFlow;
class MinigameProgressBar;
}  // namespace Game::MiniGames

namespace Game::MiniGames::MusicAndDance {

class MusicAndDanceCompanionsManager;
class MusicAndDanceGenerator;
class MusicAndDanceModeProvider;
namespace Behaviours {
class ComboText;
}
namespace Items::Pool {
class NoteItemsPool;
}

class MusicAndDanceUI final : public UI::Kit::Screens::DataBindingView,
                              public Services::MiniGames::IRespawnHandler {
public:
    // Within this distance (world units, in the screen plane) of a target a note is in its reach.
    static constexpr float kReach = 2.0f;
    static constexpr int kRevealMs = 250;

    struct SceneValues {
        engine::RectTransform* noteItemsContainer = nullptr;
        engine::Prefab noteItemTemplate;
        engine::Prefab noteTargetTemplate;
        std::vector<engine::Transform*> noteItemTargetContainers;
        UI::Components::HealthBar::HealthBar* healthBar = nullptr;
        engine::Button* closeButton = nullptr;
        engine::Text* notesSortedText = nullptr;
        MinigameProgressBar* progressBar = nullptr;
        Behaviours::ComboText* bubble = nullptr;
        engine::ParticleSystem* cleareWave = nullptr;
        engine::ParticleSystem* discoBlink = nullptr;
    };

    // Throws std::invalid_argument for a board without one to three target slots.
    void Setup(SceneValues values);
    void Inject(engine::Injector& in) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const std::vector<engine::Ref<Items::NoteItem>>& NoteItems() const { return _noteItems; }
    const std::vector<engine::Ref<Items::NoteTarget>>& NoteTargets() const { return _noteTargets; }
    Utils::Events::Event<>& OnNoteSorted() { return _onNoteSorted; }
    bool TargetOnChange() const { return _targetOnChange; }
    int NotesPlaced() const { return _notesPlaced; }

    void TutorialDisable(bool disable) { _disabledByTutorial = disable; }
    void SpawnNoteItems();
    engine::Task<> CreateNoteItem(Items::NoteParamsList marks, bool spawnedByTutorial);
    engine::Task<> Respawn() override;
    engine::Task<> ChangeTargetNotes();

    // The drop judgement, as a note's release runs it.
    void HandleNoteDragEnd(Items::NoteItem* const& note);
    void HandleClosePress();
    void HandleStarActive(const bool& isLast);

private:
    void SpawnNoteTargets();
    void ReturnNote(Items::NoteItem* note);
    void ReturnAllNotes();
    void DecrementHealth();
    void Play(const engine::Ref<engine::AudioSource>& source);
    void SendAnalytics(int score);

    SceneValues _values;
    engine::Ref<engine::RectTransform> _noteItemsContainer;
    std::vector<engine::Ref<engine::Transform>> _slots;
    engine::Ref<UI::Components::HealthBar::HealthBar> _healthBar;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _notesSortedText;
    engine::Ref<MinigameProgressBar> _progressBar;
    engine::Ref<Behaviours::ComboText> _bubble;
    engine::Ref<engine::ParticleSystem> _cleareWave;
    engine::Ref<engine::ParticleSystem> _discoBlink;

    std::shared_ptr<UI::Root::ScreensNavigator::Components::Header::Header> _header;
    std::shared_ptr<MusicAndDanceModeProvider> _modeProvider;
    std::shared_ptr<IMiniGameManager> _miniGameManager;
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    std::shared_ptr<MusicAndDanceCompanionsManager> _companions;
    std::shared_ptr<MusicAndDanceGenerator> _generator;
    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> _progress;
    std::shared_ptr<MiniGameExitFlow> _exitFlow;
    std::shared_ptr<::Services::Audio::IAudioService> _audio;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    std::shared_ptr<Items::Pool::NoteItemsPool> _pool;
    std::weak_ptr<engine::Container> _container;

    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
    std::vector<engine::Ref<Items::NoteItem>> _noteItems;
    std::vector<engine::Ref<Items::NoteTarget>> _noteTargets;
    int _notesPlaced = 0;
    bool _shouldSpawn = false;
    bool _spawning = false;
    bool _targetOnChange = false;
    bool _disabledByTutorial = false;
    bool _started = false;
    engine::Ref<engine::AudioSource> _successSource;
    engine::Ref<engine::AudioSource> _mistakeSource;
    engine::Ref<engine::AudioSource> _waveSource;
    Utils::Events::InvokableEvent<> _onNoteSorted;
};

}  // namespace Game::MiniGames::MusicAndDance
