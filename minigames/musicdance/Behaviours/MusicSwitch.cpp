/*
 * Keeps the two pictures in step with the player's music status: Start reads the status from the
 * injected player, and a click on the button of the same object flips the pictures first and then
 * passes the new state on.
 */
#include "minigames/musicdance/Behaviours/MusicSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "minigames/musicdance/MusicAndDanceMusicPlayer.h"

namespace Game::MiniGames::MusicAndDance::Behaviours {

void MusicSwitch::Inject(engine::Injector& in) {
    in.Resolve(_player);
}

void MusicSwitch::Awake() {
    _button = GetGameObject()->GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) _clickListener = button->OnClick().Add([this] { HandleClick(); });
}

void MusicSwitch::Start() {
    if (_player) SetState(_player->GetMnDMusicStatus());
}

void MusicSwitch::SetState(bool isOn) {
    _isOn = isOn;
    if (engine::GameObject* on = _onImage.Get()) on->SetActive(isOn);
    if (engine::GameObject* off = _offImage.Get()) off->SetActive(!isOn);
}

void MusicSwitch::HandleClick() {
    SetState(!_isOn);
    if (_player) _player->SetMnDMusicStatus(_isOn);
}

void MusicSwitch::OnDestroy() {
    // The listener captures this component, so it has to come off a button that is still there.
    if (engine::Button* button = _button.Get()) button->OnClick().Remove(_clickListener);
}

}  // namespace Game::MiniGames::MusicAndDance::Behaviours
