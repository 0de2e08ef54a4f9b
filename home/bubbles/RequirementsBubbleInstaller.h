#pragma once
// Binds the requirement bubbles into the home scene: the contents, the conditions, their handler and
// the scene's bubble panel. Binding order is start-up order: the not-enough-level trigger hears a
// refused need before the handler does.
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "home/bubbles/InfoBubblePanel.h"
#include "home/bubbles/SleepSprites.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles {

class RequirementsBubbleInstaller final : public engine::Installer {
public:
    RequirementsBubbleInstaller(SleepSprites sleepSprites, InfoBubblePanel* bubblePanel)
        : _sleepSprites(std::move(sleepSprites)), _bubblePanel(bubblePanel) {}

    void InstallBindings(engine::Container& container) override;

    // The scene's bubble on the gauges' canvas (logged and left out when the scene has no gauges), and
    // this installer with the default sleep pictures.
    static void InstallIntoHomeScene(engine::Container& container);

private:
    SleepSprites _sleepSprites;
    engine::Ref<InfoBubblePanel> _bubblePanel;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles
