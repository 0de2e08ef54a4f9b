/*
 * Runs the hygiene menu from its doors to the command behind each choice. Inject keeps the
 * container and services, OnAppear wires the buttons and builds the two context commands, and
 * OnBecameActive opens the doors before passing the event to the base. A press on a choice button
 * goes through SelectProperty, which uses _currentContextType to ignore a repeated choice; a
 * locked button goes through HandleLockedPress to the tasks screen. OnDisappear closes the doors
 * first and reports completion last.
 */
#include "home/screens/hygiene/HygieneScreen.h"

#include <exception>

#include "contracts/progression/gametasks/TasksScreenKey.h"
#include "engine/async/Routines.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/commands/gameplay/contexts/ApplyCleaningContext.h"
#include "home/commands/gameplay/contexts/ApplyWashingContext.h"
#include "home/screens/hygiene/DoorShelf.h"

namespace UI::Scenes::Quorbeline::Screens::Hygiene {

using Game::Commands::Gameplay::Contexts::ApplyCleaningContext;
using Game::Commands::Gameplay::Contexts::ApplyWashingContext;

Companents::DoorShelf* HygieneScreen::DoorShelfRight() const { return _doorShelfRight.Get(); }
Companents::DoorShelf* HygieneScreen::DoorShelfLeft() const { return _doorShelfLeft.Get(); }

void HygieneScreen::SetParts(Companents::DoorShelf* doorShelfRight, Companents::DoorShelf* doorShelfLeft,
                             engine::Button* toothbrushLockedButton, engine::Button* aidKitLockedButton,
                             std::vector<TypeToButton> typeToButton) {
    _doorShelfRight = engine::Ref<Companents::DoorShelf>(doorShelfRight);
    _doorShelfLeft = engine::Ref<Companents::DoorShelf>(doorShelfLeft);
    _toothbrushLockedButton = engine::Ref<engine::Button>(toothbrushLockedButton);
    _aidKitLockedButton = engine::Ref<engine::Button>(aidKitLockedButton);
    _typeToButton = std::move(typeToButton);
}

void HygieneScreen::Inject(engine::Injector& in) {
    // Held weakly, so the screen does not keep its container alive; OnAppear has to lock it before
    // building commands.
    _diContainer = in.GetContainer().shared_from_this();
    in.Resolve(_tutorialService);
    in.ResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
    // The tasks screen is optional, unlike the two services above: when it is not bound, the
    // pointer stays empty and HandleLockedPress logs instead of navigating.
    in.TryResolveId(_tasksScreen, UI::Root::ScreensNavigator::Screens::Tasks::TasksScreenKey::Id);
}

void HygieneScreen::OnAppear(std::function<void()> onComplete) {
    for (engine::Button* locked : {_toothbrushLockedButton.Get(), _aidKitLockedButton.Get()})
        if (locked) _lockedListeners.push_back(locked->OnClick().Add([this] { HandleLockedPress(); }));
    // If the container is already gone, the map stays empty and SelectProperty returns without
    // doing anything.
    if (auto container = _diContainer.lock()) {
        _applyingCommands[HygieneContextType::Cleaning] = Utils::Commands::Command::Create<ApplyCleaningContext>(*container);
        _applyingCommands[HygieneContextType::Washing] = Utils::Commands::Command::Create<ApplyWashingContext>(*container);
    }
    for (const TypeToButton& entry : _typeToButton) {
        // Copied into a local so that the listener captures the value; the loop's entry reference
        // is no use to a press that comes later.
        const HygieneContextType type = entry.type;
        if (entry.button) entry.button->OnClick().Add([this, type] { SelectProperty(type).Forget(); });
    }
    StackScreen::OnAppear(std::move(onComplete));
}

void HygieneScreen::OnBecameActive() {
    engine::Routines::Start(*this, [this]() -> engine::Task<> {
        // The tasks are gathered first and awaited together, so two doors swing side by side: at
        // the default 0.3 seconds each, the pair takes about 0.3 seconds rather than 0.6.
        std::vector<engine::Task<>> doors;
        if (_doorShelfRight) doors.push_back(_doorShelfRight->OpenAnimateDoorShelf());
        // The left tools stay shut while the game-flow tutorial runs.
        if (_doorShelfLeft && _tutorialService->IsGameFlowTutorialCompleted())
            doors.push_back(_doorShelfLeft->OpenAnimateDoorShelf());
        co_await engine::WhenAll(std::move(doors));
        // The base hears of the activation only after the doors have finished opening.
        StackScreen::OnBecameActive();
    }).Forget();
}

void HygieneScreen::OnDisappear(std::function<void()> onComplete) {
    engine::Button* lockedButtons[] = {_toothbrushLockedButton.Get(), _aidKitLockedButton.Get()};
    for (std::size_t i = 0; i < _lockedListeners.size() && i < 2; ++i)
        if (lockedButtons[i]) lockedButtons[i]->OnClick().Remove(_lockedListeners[i]);
    _lockedListeners.clear();
    // The screen may be destroyed while the doors are closing, so the routine holds a checked
    // reference and its own copy of onComplete instead of using this.
    engine::Ref<HygieneScreen> self(this);
    engine::Routines::Run([self, onComplete]() -> engine::Task<> {
        std::vector<engine::Task<>> doors;
        if (self && self->_doorShelfRight) doors.push_back(self->_doorShelfRight->CloseAnimationDoorShelf());
        if (self && self->_doorShelfLeft) doors.push_back(self->_doorShelfLeft->CloseAnimationDoorShelf());
        // A failed animation is logged and goes no further, because the navigation waiting on
        // onComplete must still be told that the screen has gone.
        try {
            co_await engine::WhenAll(std::move(doors));
        } catch (const std::exception& e) {
            engine::Log::Error("The hygiene menu's doors did not close: {}", e.what());
        }
        // Exactly one branch passes on the completion: the base does it while the screen exists,
        // otherwise the callback is called directly.
        if (self)
            self->StackScreen::OnDisappear(onComplete);
        else if (onComplete)
            onComplete();
    }).Forget();
}

void HygieneScreen::HandleLockedPress() {
    if (!_tasksScreen) {
        engine::Log::Error("the hygiene menu's locked tools open nothing: no tasks screen is bound");
        return;
    }
    _screensNavigator->Push(*_tasksScreen, {});
}

engine::Task<> HygieneScreen::SelectProperty(HygieneContextType type) {
    // Drops a repeat of the current choice: with Cleaning already selected, another Cleaning press
    // ends here. None also ends here while nothing is selected.
    if (_currentContextType == type) co_return;
    // Checking contains first keeps operator[] from inserting an empty entry for a type that has
    // no command.
    auto command = _applyingCommands.contains(type) ? _applyingCommands[type] : nullptr;
    if (!command) co_return;
    // Set before the await, so that a second press arriving while the command runs is already seen
    // as a repeat.
    _currentContextType = type;
    // The command replaces this screen, which may be gone when it ends.
    engine::Ref<HygieneScreen> self(this);
    try {
        co_await command->Execute();
    } catch (...) {
        // So that the next press tries again.
        if (self) self->_currentContextType = HygieneContextType::None;
        // Rethrown after the reset, so the failure still reaches whoever awaits this task.
        throw;
    }
}

// Searches in list order, so the first entry wins if a type appears twice; null means that no
// entry matches or that the matching entry has no button.
engine::Button* HygieneScreen::GetButtonByType(HygieneContextType type) const {
    for (const TypeToButton& entry : _typeToButton)
        if (entry.type == type) return entry.button.Get();
    return nullptr;
}

}  // namespace UI::Scenes::Quorbeline::Screens::Hygiene
