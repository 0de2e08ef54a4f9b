#pragma once
// The game's music switch on the board: one picture while the music is on, the other while it is off; a
// click flips it and hands the state to the player, which applies and stores it.
#include <memory>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace Game::MiniGames::MusicAndDance {
class MusicAndDanceMusicPlayer;
}

namespace Game::MiniGames::MusicAndDance::Behaviours {

class MusicSwitch final : public engine::Component {
public:
    void Setup(engine::GameObject* onImage, engine::GameObject* offImage) {
        _onImage = onImage;
        _offImage = offImage;
    }
    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetState(bool isOn);
    bool IsOn() const { return _isOn; }

private:
    void HandleClick();

    std::shared_ptr<MusicAndDanceMusicPlayer> _player;
    engine::Ref<engine::GameObject> _onImage, _offImage;
    engine::Ref<engine::Button> _button;
    engine::Callbacks<>::Id _clickListener = 0;
    bool _isOn = true;
};

}  // namespace Game::MiniGames::MusicAndDance::Behaviours
