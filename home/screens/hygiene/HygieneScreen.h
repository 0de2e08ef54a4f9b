#pragma once
// The hygiene menu: its cabinet doors swing open as it becomes the top screen, and its tool buttons lead
// into cleaning or washing; the tools still locked send the player to the tasks screen. A fresh screen
// for each appearance (never pooled): the choice buttons get their listeners as it appears.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenRequest.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/navigation/StackScreen.h"
#include "contracts/home/commands/Command.h"

namespace engine {
class Button;
}
namespace Navigation {
class StackNavigator;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace UI::Scenes::Quorbeline::Screens::Hygiene {

namespace Companents {
class DoorShelf;
}

class HygieneScreen final : public Navigation::StackScreen {
public:
    static constexpr Navigation::ScreenTypeName<HygieneScreen> TypeName{
        "UI.Scenes.Quorbeline.Screens.Hygiene.HygieneScreen"};

    enum class HygieneContextType { None = 0, Cleaning = 1, Washing = 2 };
    struct TypeToButton {
        HygieneContextType type = HygieneContextType::None;
        engine::Ref<engine::Button> button;
    };

    // The scene's parts: the two door shelves, the locked tools and the choice buttons.
    void SetParts(Companents::DoorShelf* doorShelfRight, Companents::DoorShelf* doorShelfLeft,
                  engine::Button* toothbrushLockedButton, engine::Button* aidKitLockedButton,
                  std::vector<TypeToButton> typeToButton);

    // The container it was made in, the tutorial service and the root screens navigator.
    void Inject(engine::Injector& in);

    void OnAppear(std::function<void()> onComplete) override;
    void OnBecameActive() override;
    void OnDisappear(std::function<void()> onComplete) override;

    void HandleLockedPress();
    engine::Task<> SelectProperty(HygieneContextType type);
    engine::Button* GetButtonByType(HygieneContextType type) const;
    // The cabinet's doors: the right one covers the cleaning tool, the left one the washing tool.
    Companents::DoorShelf* DoorShelfRight() const;
    Companents::DoorShelf* DoorShelfLeft() const;

    HygieneContextType CurrentContextType() const { return _currentContextType; }

private:
    engine::Ref<Companents::DoorShelf> _doorShelfRight;
    engine::Ref<Companents::DoorShelf> _doorShelfLeft;
    engine::Ref<engine::Button> _toothbrushLockedButton;
    engine::Ref<engine::Button> _aidKitLockedButton;
    std::vector<TypeToButton> _typeToButton;
    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    std::shared_ptr<Navigation::ScreenRequest<Navigation::StackScreen>> _tasksScreen;  // under TasksScreenKey
    std::map<HygieneContextType, std::shared_ptr<Utils::Commands::Command>> _applyingCommands;
    HygieneContextType _currentContextType = HygieneContextType::None;
    std::vector<engine::Callbacks<>::Id> _lockedListeners;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Hygiene
