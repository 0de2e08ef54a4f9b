#pragma once
// The mood context's screen, the game's home screen: squeezing the pet is the activity, so it keeps out of
// the way, with a left panel leading to the mini-games and a button to the squeezing screen. Before the
// game-flow tutorial is done it keeps the need gauges out of the way too.
#include <memory>

#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class Button;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace UI::Scenes::Quorbeline::Components::BottomPanel {
class BottomPanel;
}

namespace UI::Scenes::Quorbeline::Screens::Mood {

class MoodScreen final : public UI::Kit::Screens::FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<MoodScreen> TypeName{"UI.Scenes.Quorbeline.Screens.Mood.MoodScreen"};

    // Either button may be absent.
    void SetLeftPanelButtons(engine::Button* customizationButton, engine::Button* miniGamesButton);
    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void SetupLeftPanelButtons();

private:
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    // Weak: the scene may destroy the panel before this screen when it goes.
    engine::Ref<UI::Scenes::Quorbeline::Components::BottomPanel::BottomPanel> _bottomPanel;
    engine::Ref<engine::Button> _customizationButton;
    engine::Ref<engine::Button> _miniGamesButton;
    engine::Callbacks<>::Id _customizationClick = 0, _miniGamesClick = 0;
    bool _hidPanel = false;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Mood
