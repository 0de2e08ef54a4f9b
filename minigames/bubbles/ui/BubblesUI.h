#pragma once
// The bubble game's display: the header set for the game (coins centred), the score counting up, the
// countdown as "0:42" over a bar that shrinks and turns red in its last third, and the exit button.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Injector;
class Text;
}  // namespace engine
namespace Game::MiniGames {
class MiniGameExitFlow;
}
namespace Game::Services::MiniGames {
class IMiniGameProgressManager;
}
namespace Game::MiniGames::ZuzazuZoziz {
class TimerManager;
}
namespace UI::Kit::Values {
class TimerDisplayer;
}
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
class HeaderSetup;
}  // namespace UI::Root::ScreensNavigator::Components::Header

namespace UI::Scenes::ZuzazuZoziz {

class ZuzazuZozizUI final : public engine::Component {
public:
    void Inject(engine::Injector& in);
    void OnDestroy() override;
    const std::shared_ptr<const Root::ScreensNavigator::Components::Header::HeaderSetup>& GetHeaderSetup() const {
        return _headerSetup;
    }

private:
    std::shared_ptr<Root::ScreensNavigator::Components::Header::Header> _header;
    std::shared_ptr<const Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
};

class ScoresDisplayer final : public engine::Component {
public:
    static constexpr float kCountSeconds = 0.3f;
    void Setup(engine::Text* text) { _text = text; }
    void Inject(engine::Injector& in);
    void Start() override;
    void OnDestroy() override;
    void HandleScoresChange(std::int32_t scores);

private:
    void Show(int value);

    engine::Ref<engine::Text> _text;
    std::shared_ptr<Game::Services::MiniGames::IMiniGameProgressManager> _scoresManager;
    int _prevScores = 0;
    int _shown = 0;
    bool _subscribed = false;
};

class TimerProgressBar final : public engine::Component {
public:
    static constexpr float MIN_PROGRESS_WIDTH = 22.0f;
    static constexpr float MAX_PROGRESS_WIDTH = 172.0f;
    static constexpr float kRedBelow = 0.33333334f;

    // Two fills of the same bar, one shown at a time.
    void Setup(UI::Kit::Values::TimerDisplayer* timerDisplayer, engine::Image* greenProgress, engine::Image* redProgress);
    void Inject(engine::Injector& in);
    void Start() override;
    void OnDestroy() override;
    void HandleTimerProgress(float progress);
    // The fill shown now and its width.
    engine::Image* Progress() const;
    float Width() const;

private:
    engine::Ref<UI::Kit::Values::TimerDisplayer> _timerDisplayer;
    engine::Ref<engine::Image> _greenProgress;
    engine::Ref<engine::Image> _redProgress;
    std::shared_ptr<Game::MiniGames::ZuzazuZoziz::TimerManager> _timerManager;
    bool _subscribed = false;
};

class ExitButton final : public engine::Component {
public:
    void Inject(engine::Injector& in);
    void Start() override;
    void HandlePress();

private:
    std::shared_ptr<Game::MiniGames::MiniGameExitFlow> _exitFlow;
};

}  // namespace UI::Scenes::ZuzazuZoziz
