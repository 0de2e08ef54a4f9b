#pragma once
// The side present: slides in from the screen's edge on each offer, shows the wrapped gift, then what it
// holds and how much, while a ring empties over its ten seconds; a tap claims it. It hides when its time
// is up or when a watched advert stops its timer. It stays inactive until the first present exists, so it
// takes up the present's timer only once there is one.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "engine/tween/TweenHandle.h"
#include "progression/presents/RewardPictures.h"
#include "contracts/progression/levelrewards/LevelReward.h"

namespace engine {
class Button;
class CanvasGroup;
class Container;
class Image;
class RectTransform;
class SignalBus;
class Sprite;
class Text;
}  // namespace engine
namespace Utils::Timers {
class Timer;
}

namespace Game::Services::Presents {

class IPresentService;

class SidePresent final : public engine::Component {
public:
    static constexpr float SHOWN_X = 50;
    static constexpr float HIDDEN_X = -50;
    static constexpr float SHOW_SECONDS = 0.75f;
    static constexpr float HIDE_SECONDS = 0.5f;
    static constexpr float FADE_SECONDS = 1;
    static constexpr float GIFT_OUT_AT = 1.5f, PREVIEW_IN_AT = 2, PREVIEW_OUT_AT = 5.5f, GIFT_IN_AT = 6;

    // The number a present shows: the coins of a coin present, the count of pieces of a food, soap or
    // substance present, 0 otherwise.
    static int GetAmount(const Game::Progression::LevelRewards::LevelReward& first, std::size_t pieces);

    // Set by the layout.
    engine::Ref<engine::CanvasGroup> _previewGroup;
    engine::Ref<engine::Image> _preview, _present, _fillImage;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Button> _button;
    std::shared_ptr<engine::Sprite> _coinsSprite;
    engine::Color _opaqueColor{1, 1, 1, 1};

    ~SidePresent() override;
    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    engine::Task<> Hide();
    void HandlePresentAssigned();
    void HandleClick();

private:
    void HandleTimeIsUp();
    void HandleProgress(float progress);
    void AnimatePreview();
    void UpdatePreview(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& first);
    void KillFades();

    std::shared_ptr<IPresentService> _presentService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::weak_ptr<engine::Container> _container;
    std::unique_ptr<Game::Progression::Presents::RewardPictures> _pictures;
    std::shared_ptr<Utils::Timers::Timer> _timer;
    engine::TweenHandle _slide;
    engine::TweenHandle _fades[4];
    std::uint64_t _clickListener = 0;
    int _slides = 0;
    bool _subscribed = false;
};

}  // namespace Game::Services::Presents
