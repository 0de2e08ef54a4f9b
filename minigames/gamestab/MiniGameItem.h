#pragma once
// A tile of the games tab: a game's picture, name and best score, an "x" badge when its visits pay a
// multiplied reward, and chains with the unlocking level while it is closed. A press on an open tile
// starts the game through the load command (behind the no-energy offer when the pet is tired); a press
// on a closed one opens the tasks. A game without a picture shows a stand-in card with its name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "contracts/minigames/framework/MiniGameType.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Container;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
namespace Navigation {
class StackNavigator;
template <class T>
class ScreenRequest;
class StackScreen;
}  // namespace Navigation
namespace Services::Analytics {
class IAnalyticsService;
}
namespace UI::Kit::Texts {
class PText;
class PTextLocalization;
}  // namespace UI::Kit::Texts

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

class MiniGameItem final : public engine::Component {
public:
    static constexpr std::string_view SCORES_ID = "MiniGameItem/SCORES_ID";
    static constexpr std::string_view LOCKED_LEVEL_ID = "MiniGameItem/LOCKED_LEVEL_ID";
    static constexpr std::string_view MULTIPLIER_ID = "Multiplier";

    // The tile's values go into a child container of `container`, which makes the tile under `parent`.
    static MiniGameItem* CreateFromTemplate(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                            engine::Container& container,
                                            std::shared_ptr<engine::Sprite> thumbnail,
                                            Game::Services::MiniGames::MiniGameType game, std::string nameKey,
                                            std::int32_t bestScore, bool locked, std::int32_t lockLevel,
                                            std::int32_t multiplier);

    // Editor parts, set by the template.
    engine::Ref<engine::Image> thumbnailImage;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> chainsImage;
    std::shared_ptr<engine::Sprite> activeBackground;
    std::shared_ptr<engine::Sprite> inactiveBackground;
    engine::Ref<UI::Kit::Texts::PTextLocalization> nameText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> lockedMarker;
    engine::Ref<engine::Text> lockedLevelText;
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<engine::GameObject> multiplierBackground;
    engine::Ref<engine::Text> multiplierText;
    // Shown in place of the picture while a game has none, with its name on it.
    engine::Ref<engine::GameObject> standInCard;
    engine::Ref<UI::Kit::Texts::PTextLocalization> standInName;

    Utils::Events::InvokableEvent<>& OnPlayPressed() { return _onPlayPressed; }
    Utils::Events::InvokableEvent<>& OnLockedPressed() { return _onLockedPressed; }
    std::string MiniGameId() const { return std::string(Game::Services::MiniGames::ToString(_game)); }
    Game::Services::MiniGames::MiniGameType Game() const { return _game; }
    engine::Button* ButtonComponent() const { return button.Get(); }
    bool IsLocked() const { return _locked; }
    std::int32_t LockLevel() const { return _lockLevel; }
    std::int32_t BestScore() const { return _bestScore; }
    std::int32_t Multiplier() const { return _multiplier; }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    engine::Task<> HandleItemPlayPress();
    void HandleLockedPress();

    // What the tiles of one screen share: once a game's load has begun no tile starts another, and while
    // the tasks screen a locked tile pushed is up no locked tile pushes a second one.
    struct Gate {
        bool started = false;
        engine::Ref<Navigation::StackScreen> tasks;
    };
    void ShareGate(std::shared_ptr<Gate> gate) { _gate = std::move(gate); }

private:
    void Press();

    std::shared_ptr<engine::Sprite> _thumbnail;
    std::string _nameKey;
    Game::Services::MiniGames::MiniGameType _game = Game::Services::MiniGames::MiniGameType::MusicAndDance;
    std::int32_t _bestScore = 0;
    bool _locked = false;
    std::int32_t _lockLevel = 0;
    std::int32_t _multiplier = 1;
    std::shared_ptr<engine::Container> _ownContainer;  // the tile's child container, kept while it lives
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Navigation::StackNavigator> _navigator;
    std::shared_ptr<Navigation::ScreenRequest<Navigation::StackScreen>> _tasksScreen;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    Utils::Events::InvokableEvent<> _onPlayPressed;
    Utils::Events::InvokableEvent<> _onLockedPressed;
    std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
    engine::Callbacks<>::Id _click = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
