#pragma once
// Leads a new player on the games screen to the first game: a hand pulses on the chosen game's tile while
// the other tiles take no press, until a game is started from the screen. Leaving first (the header's
// close at once, any other way when the screen goes) is recorded instead; the next screen built after a
// game was opened records that it was shown.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/di/Installer.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Button;
class Container;
class Image;
class RectTransform;
}  // namespace engine
namespace Services::Tutorial {
class ITutorialService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
}
namespace UI::Root::ScreensNavigator::Screens::MiniGames {
class MiniGameItem;
class MiniGamesScreen;
}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames

namespace Game::Tutorial::MiniGames {

class MiniGamesScreenTutorialManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    using MiniGameItem = UI::Root::ScreensNavigator::Screens::MiniGames::MiniGameItem;

    static constexpr int DELAY_BEFORE_TUTORIAL_START = 300;  // milliseconds
    static constexpr std::string_view kContainerId = "MiniGamesContainer";
    static constexpr std::string_view kGameNameKey = "miniGameNameForTutorial";
    static constexpr std::string_view kLockKey = "lockOnTutorialMiniGame";
    // Where the hand rests from the centre of the tile's button: below and to the right, canvas units.
    static constexpr engine::Vector2 kHandOffset{60, -40};

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    bool IsCompleted() const { return _isCompleted; }
    MiniGameItem* TutorialTile() const { return _miniGameForTutorial.Get(); }

private:
    void PointAtTutorialGame();
    void ShowTutorial(bool isRepeat);
    void Complete();
    void HandleCloseClick();
    bool GridHasTiles() const;

    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    engine::Ref<engine::Image> _pointerImage;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    engine::Ref<engine::RectTransform> _miniGamesGridContainer;
    std::shared_ptr<UI::Root::ScreensNavigator::Components::Header::Header> _header;
    bool _isCompleted = false;
    engine::SequenceHandle _tutorialTweenSequence;
    std::string _miniGameNameForTutorial;
    engine::Ref<MiniGameItem> _miniGameForTutorial;
    std::vector<engine::Ref<MiniGameItem>> _miniGameItems;
    engine::Ref<engine::Button> _closeButton;
    engine::Callbacks<>::Id _closeListener = 0;
    engine::CancellationSource _lifetime;
};

// Runs when the games screen's tutorial container is built: records the screen shown after a game was
// opened, or puts in the hand and the manager while no game has been opened yet.
class MiniGamesScreenTutorialInstaller final : public engine::Installer {
public:
    explicit MiniGamesScreenTutorialInstaller(
        UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreen& screen);

    void Inject(engine::Injector& in);
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreen> _screen;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
};

void InstallMiniGamesScreenTutorial(engine::Container& container,
                                    UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreen& screen);

}  // namespace Game::Tutorial::MiniGames
