#pragma once
// One card of the reward reveal: a picture that pops in and keeps rocking, a title and a collect button.
// Collecting plays the card's collect animation once, then the card reports itself presented and hides;
// the presenter pays its rewards. Cards grant nothing themselves.
#include <vector>

#include "customization/presenter/ICanBePresented.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine
namespace UI::Kit::Texts {
class PTextLocalization;
}

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

class CollectableObject : public engine::Component, public ICanBePresented {
public:
    static constexpr float AppearSeconds = 0.5f;
    static constexpr float RockSeconds = 1.3f;
    static constexpr float RockDegrees = 7;
    static constexpr float BobFrom = -12;
    static constexpr float BobTo = 14;

    engine::Ref<engine::Image> _collectableImage;
    engine::Ref<engine::CanvasGroup> _containerCanvasGroup;
    engine::Ref<engine::Button> _collect;
    engine::Ref<engine::GameObject> _magicCircle;
    engine::Ref<Kit::Texts::PTextLocalization> _collectableLocalizedText;

    // A card already collected is not shown again (one skipped while it was made, say).
    void Present() override;
    void Hide() override;
    void MarkAsPresented() override;
    bool IsPresented() const override { return _isPresented; }
    int RewardsToDequeueCount() const override { return _rewardsToDequeueCount; }
    // Between the press and the end of the collect animation.
    bool IsCollecting() const { return _isCollecting; }
    // The collect button of the card's look (shown or not), if it has one.
    virtual engine::Button* CollectButton() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // What the card plays between the collect and its hiding; nothing by default.
    virtual engine::Task<> PlayCollectAnimation();
    // Each time the card is shown by Present; the appear animation by default.
    virtual void OnShown();

    void SetRewardsToDequeueCount(int count) { _rewardsToDequeueCount = count; }
    void PlayAppearAnimation();
    void SetCollectButtonShown(bool shown);
    void SetTitle(const std::string& key);
    void SetTitleToken(const std::string& token, std::string value);

private:
    engine::Task<> Collect();

    bool _isPresented = false;
    bool _isCollecting = false;
    bool _isShown = false;
    int _rewardsToDequeueCount = 0;
    engine::Vector3 _pictureRest;
    std::vector<engine::TweenHandle> _appearTweens;
    engine::Callbacks<>::Id _collectListener = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
