#pragma once
// The requirement bubble beside the pet: it shows the chosen type's picture (framed for a mini-game),
// pops in and idles, pops out when the handler hides it, and forwards one tap per show.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "home/bubbles/BubbleType.h"
#include "home/bubbles/IBubbleContent.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles {

class BubbleAnimationHandler;
namespace Contents {
class BubbleContentProvider;
}
namespace Triggers {
class BubbleTriggerHandler;
}

class InfoBubblePanel final : public engine::Component {
public:
    static constexpr const char* kCategory = "requirement_bubble";

    struct Parts {
        BubbleAnimationHandler* bubbleAnimationHandler = nullptr;
        engine::Image* bubbleImageContainer = nullptr;
        engine::Button* bubbleButton = nullptr;
        engine::GameObject* body = nullptr;
        engine::GameObject* frame = nullptr;
    };
    void Configure(const Parts& parts);

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void ShowBubble(BubbleType bubbleType);
    void HideBubble();
    void HandleBubbleClick();
    // For trying the bubbles out: any type at random, without its analytics event.
    void ShowRandomBubble();

    engine::GameObject* Body() const;
    engine::GameObject* Frame() const;
    engine::Image* Picture() const;
    engine::Button* Button() const;
    BubbleType CurrentBubbleType() const { return _bubbleType; }

private:
    engine::Task<> Show(BubbleType bubbleType, bool report);
    engine::Task<> Hide();

    engine::Ref<BubbleAnimationHandler> _bubbleAnimationHandler;
    engine::Ref<engine::Image> _bubbleImageContainer;
    engine::Ref<engine::Button> _bubbleButton;
    engine::Ref<engine::GameObject> _body;
    engine::Ref<engine::GameObject> _frame;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Contents::BubbleContentProvider> _contentProvider;
    std::shared_ptr<Triggers::BubbleTriggerHandler> _triggerHandler;
    std::shared_ptr<Contents::IBubbleContent> _currentContent;
    BubbleType _bubbleType = BubbleType::Satiety;
    // Every show and hide counts, so a show whose picture arrives late sees it was overtaken.
    std::uint64_t _events = 0;
    // One tap per shown bubble: a second one during the pop-out would act twice.
    bool _acceptsTap = false;
    engine::Callbacks<>::Id _clickId{};
    bool _started = false;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles
