#pragma once
// The banner's view of the suggested game: its picture and a play button that starts it with the
// service's multiplier. Without a suggestion it shows no picture and its button does nothing; a showing
// starts at most one load.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"

namespace engine {
class Button;
class Container;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::Services::MiniGames {
class IMiniGamesService;
struct MiniGameConfig;
}  // namespace Game::Services::MiniGames

namespace Game::MiniGames {

class MiniGamesBannerGameView final : public engine::Component {
public:
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::GameObject> thumbnailPlate;  // drawn with the picture
    // Its line, and the play button, follow whether there is a game to suggest.
    engine::Ref<engine::Text> line;
    std::string lineWithGame;
    std::string lineWithoutGame;

    const std::shared_ptr<const Game::Services::MiniGames::MiniGameConfig>& TargetGameConfig() const {
        return _targetGameConfig;
    }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    engine::Task<> HandlePlayPress();

private:
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Game::Services::MiniGames::IMiniGamesService> _miniGamesService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<const Game::Services::MiniGames::MiniGameConfig> _targetGameConfig;
    bool _pressed = false;  // this showing has started its load
    engine::Callbacks<>::Id _click = 0;
};

}  // namespace Game::MiniGames
