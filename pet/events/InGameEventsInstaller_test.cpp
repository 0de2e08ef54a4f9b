/*
 * Checks the combined installer through a real container and signal bus. A table holds one row per
 * event, and each row carries two closures: one fires the event, the other declares its type
 * again. The loop expects the first to pass with no subscriber and the second to throw, which
 * together show that the event was declared, marked optional, and declared before the test did so.
 */
#include "pet/events/InGameEventsInstaller.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/SignalError.h"
#include "engine/signals/Signals.h"
#include "contracts/minigames/framework/GamesScreenShownEvent.h"
#include "contracts/pet/customization/configs/generic/HatConfig.h"
#include "pet/events/CurrencyAddedEvent.h"
#include "pet/events/CurrencyReducedEvent.h"
#include "pet/events/CustomizationCategoryOpened.h"
#include "pet/events/CustomizationItemDressedEvent.h"
#include "pet/events/FoodEatenEvent.h"
#include "pet/events/MiniGameCompletedEvent.h"
#include "pet/events/MiniGameStartedEvent.h"
#include "pet/events/NewCustomizationUnlockedEvent.h"
#include "pet/events/RecNSpeechCompletedEvent.h"
#include "pet/events/SoapUsedEvent.h"
#include "pet/events/SubstanceMeltedEvent.h"

namespace Game::InGameEvents {
namespace {

// For each event: fire it on the bus, and declare it once more on the same container.
struct EventCase {
    const char* name;
    // The closures hide the event type, so rows for different structs fit in one vector.
    std::function<void(engine::SignalBus&)> fire;
    std::function<void(engine::Container&)> redeclare;
};

// T is deduced from the event passed in, so both closures of a row are bound to the same type.
template <class T>
EventCase Case(const char* name, T event) {
    return {name, [event](engine::SignalBus& bus) { bus.Fire(event); },
            [](engine::Container& c) { c.DeclareSignal<T>(); }};
}

TEST(InGameEventsInstallerTest, EveryEventFiresWithoutASubscriberAndIsDeclaredExactlyOnce) {
    using Configs::RemoteConfig::Data::Foods::FoodType;
    using Configs::RemoteConfig::Data::Soaps::SoapType;
    const auto hat =
        std::make_shared<Quorbeline::View::Customization::Configs::Generic::HatConfig>("cat_hat");
    // The rows are written by hand and match the twelve signals the group installers declare. A
    // signal added to an installer is not covered until it gets a row here.
    const std::vector<EventCase> cases = {
        Case("CurrencyAddedEvent", CurrencyAddedEvent{5}),
        Case("CurrencyReducedEvent", CurrencyReducedEvent{5}),
        Case("CustomizationCategoryOpened",
             CustomizationCategoryOpened{Services::Customization::CustomizationType::Hat}),
        Case("CustomizationItemDressedEvent", CustomizationItemDressedEvent{hat}),
        Case("NewCustomizationUnlockedEvent", NewCustomizationUnlockedEvent{hat}),
        Case("SoapUsedEvent", SoapUsedEvent{SoapType::Rainbow}),
        Case("MiniGameStartedEvent", MiniGameStartedEvent{Services::MiniGames::MiniGameType::Plank}),
        Case("MiniGameCompletedEvent", MiniGameCompletedEvent{Services::MiniGames::MiniGameType::Snake, 42}),
        Case("RecNSpeechCompletedEvent", RecNSpeechCompletedEvent{2.5f}),
        Case("FoodEatenEvent", FoodEatenEvent{FoodType::Cake}),
        Case("SubstanceMeltedEvent", SubstanceMeltedEvent{FoodType::Pepper}),
        Case("GamesScreenShownEvent", Services::MiniGames::GamesScreenShownEvent{true}),
    };
    auto container = std::make_shared<engine::Container>();
    engine::SignalBusInstaller::Install(*container);
    container->Install<InGameEventsInstaller>();
    container->Start();
    auto bus = container->Resolve<engine::SignalBus>();
    for (const EventCase& c : cases) {
        // All rows share the same two expectations, so the trace is what names the failing event.
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(c.fire(*bus));
        EXPECT_THROW(c.redeclare(*container), engine::SignalError);
    }
    container->Dispose();
}

}  // namespace
}  // namespace Game::InGameEvents
