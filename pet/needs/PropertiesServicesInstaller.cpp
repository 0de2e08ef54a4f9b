/*
 * Connects the pet's needs to the container and to the saving registry. InstallBindings takes that
 * registry out of the container, passes it to RegisterSaveTypes, and then binds the data provider
 * and the service. Each registration pairs a concrete class with the base it is handled through
 * and with a tag string.
 */
#include "pet/needs/PropertiesServicesInstaller.h"

#include <string>

#include "foundation/saving/SaveTypeTags.h"
#include "foundation/saving/SavingService.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/ContinuousCleaningModifier.h"
#include "pet/needs/ContinuousEnergyModifier.h"
#include "pet/needs/ContinuousMoodModifier.h"
#include "pet/needs/ContinuousSatietyModifier.h"
#include "pet/needs/ContinuousWashingModifier.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/PropertiesDataProvider.h"
#include "pet/needs/PropertiesService.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"

namespace Game::Services::Properties {

namespace Tags = ::Services::Saving::SaveTypeTags;
using namespace Game::Properties;

void PropertiesServicesInstaller::InstallBindings(engine::Container& container) {
    // The registry is fetched by id and dereferenced at once, so it has to be bound before this
    // installer runs. The kinds are registered ahead of the NonLazy service binding, so they are
    // known by the time that service is built.
    RegisterSaveTypes(
        *container.Resolve<engine::TypeRegistry>(::Services::Saving::SavingService::kTypeRegistryId));
    container.Bind<PropertiesDataProvider>().AsSingle();
    container.Bind<IPropertiesService, PropertiesService>().To<PropertiesService>().AsSingle().NonLazy();
}

void PropertiesServicesInstaller::RegisterSaveTypes(engine::TypeRegistry& types) {
    // Hygiene has no line among the needs: PropertiesSet::GetSerializable leaves it out as a
    // combined property, so it is not stored.
    types.Register<MoodProperty, AbstractProperty>(std::string(Tags::MoodProperty));
    types.Register<SatietyProperty, AbstractProperty>(std::string(Tags::SatietyProperty));
    types.Register<CleaningProperty, AbstractProperty>(std::string(Tags::CleaningProperty));
    types.Register<EnergyProperty, AbstractProperty>(std::string(Tags::EnergyProperty));
    types.Register<WashingProperty, AbstractProperty>(std::string(Tags::WashingProperty));
    // These are the same five classes that PropertyTypes::CreateContinuousModifier can build; a
    // kind added there needs its own tag here to be storable.
    types.Register<ContinuousMoodModifier, IPropertyModifier>(std::string(Tags::ContinuousMoodModifier));
    types.Register<ContinuousSatietyModifier, IPropertyModifier>(
        std::string(Tags::ContinuousSatietyModifier));
    types.Register<ContinuousCleaningModifier, IPropertyModifier>(
        std::string(Tags::ContinuousCleaningModifier));
    types.Register<ContinuousEnergyModifier, IPropertyModifier>(std::string(Tags::ContinuousEnergyModifier));
    types.Register<ContinuousWashingModifier, IPropertyModifier>(
        std::string(Tags::ContinuousWashingModifier));
}

}  // namespace Game::Services::Properties
