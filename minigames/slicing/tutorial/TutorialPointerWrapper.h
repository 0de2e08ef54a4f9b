#pragma once
// The hint's hand on the display: it follows an object of the game's world and swipes across it, horizontally
// at the middle of the screen and vertically towards its edges, again and again until it is detached.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/tween/SequenceHandle.h"


namespace Game::MiniGames::ZuvurOvezu {

class TutorialPointerWrapper final : public engine::Component {
public:
    void Setup(engine::Image* pointer, engine::Camera* gameplayCamera);
    // None stops following and hides the hand.
    void AttachTo(engine::GameObject* target);
    engine::GameObject* AttachedTo() const { return _attachedTo.Get(); }
    engine::Image* Pointer() const { return _pointer.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AnimatePointer();

    engine::Ref<engine::Image> _pointer;
    engine::Ref<engine::Camera> _gameplayCamera;
    engine::Ref<engine::GameObject> _attachedTo;
    bool _activationRequired = false;
    engine::SequenceHandle _pointerTween;
};

}  // namespace Game::MiniGames::ZuvurOvezu
