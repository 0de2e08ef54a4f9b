/*
 * Compares a need's progress with a required percentage and reports a shortfall twice: as a signal
 * on the bus and as an exception. FirstFailure runs such checks one after another from a container
 * and turns the first exception into text.
 */
#include "care/commands/gameplay/properties/CheckPropertyLevel.h"

#include <stdexcept>
#include <string>

#include "engine/di/Container.h"
#include "pet/instance/PropertyLevelRequireSignal.h"
#include "pet/needs/PropertyTypes.h"

namespace Game::Commands::Gameplay {

// Callers of FirstFailure get just the text, so this constant is what tells a refusal from another
// error.
PropertyLevelNotValid::PropertyLevelNotValid() : std::runtime_error(CheckPropertyLevel::kLevelNotValid) {}

void CheckPropertyLevel::Inject(engine::Injector& in) {
    in.Resolve(_propertiesService);
    in.Resolve(_signalBus);
    in.Resolve(_propertyRestriction);
}

engine::Task<> CheckPropertyLevel::Execute() {
    const auto property = GetProperty();
    if (!property)
        throw std::invalid_argument("CheckPropertyLevel: property type " +
                                    std::to_string(static_cast<int>(_propertyRestriction.type)) +
                                    " names no need");
    if (property->Progress() >= _propertyRestriction.level / 100.0f) co_return;
    // Fired before the throw, which ends the coroutine. A level of 30 asks for progress of 0.3, so
    // 0.29 gets here.
    _signalBus->Fire(Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal{property});
    throw PropertyLevelNotValid();
}

engine::Task<std::optional<std::string>> CheckPropertyLevel::FirstFailure(
    std::weak_ptr<engine::Container> weakContainer,
    std::vector<Configs::RemoteConfig::Data::Properties::PropertyRestriction> restrictions) {
    for (const auto& restriction : restrictions) {
        // Locked anew for each restriction, since the container may go away during an await. The
        // strong reference then holds it until this round ends.
        const auto container = weakContainer.lock();
        if (!container || container->IsDisposed()) co_return std::nullopt;
        const auto check = container->Instantiate<CheckPropertyLevel>(restriction);
        std::optional<std::string> failure;
        try {
            co_await check->Execute();
        } catch (const std::exception& e) {
            // The text is copied because the exception does not outlive its handler.
            failure = e.what();
        }
        if (failure) co_return failure;
    }
    co_return std::nullopt;
}

std::shared_ptr<Game::Properties::AbstractProperty> CheckPropertyLevel::GetProperty() const {
    const auto propertyClass = Game::Properties::PropertyTypes::ClassOf(_propertyRestriction.type);
    if (!propertyClass) return nullptr;
    return _propertiesService->PropertiesSet().Get(*propertyClass);
}

}  // namespace Game::Commands::Gameplay
