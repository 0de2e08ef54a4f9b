/*
 * Finds the picture or name of a reward by testing its concrete type, looking up the matching
 * configuration in the food, washing or customization service, and reading the name from it or
 * passing it to a sprite provider. The services come from the parent container and may be absent,
 * so each lookup checks for null first. The sprite providers live in a sub-container owned by this
 * object, which ties them to its lifetime.
 */
#include "progression/presents/RewardPictures.h"

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/progression/levelrewards/SubstanceLevelReward.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/FoodSpritesProviderInstaller.h"
#include "pet/food/IFoodService.h"
#include "pet/washing/IWashingService.h"
#include "pet/washing/SoapProvider.h"
#include "pet/washing/SoapProviderInstaller.h"

namespace Game::Progression::Presents {

using namespace Game::Progression::LevelRewards;

// The services are shared with the parent, but the two providers are bound in the sub-container,
// so each RewardPictures has its own pair.
RewardPictures::RewardPictures(engine::Container& parent) : _container(parent.CreateSubContainer()) {
    _foodService = parent.TryResolve<Game::Services::Food::IFoodService>();
    _washingService = parent.TryResolve<Game::Services::Washing::IWashingService>();
    _customizationService = parent.TryResolve<Game::Services::Customization::ICustomizationService>();
    // Bound under ILateDisposable as well as its own type, so that disposing the container also
    // reaches the single instance resolved below.
    _container->Bind<engine::ILateDisposable, Game::Services::Food::FoodSpritesProvider>()
        .To<Game::Services::Food::FoodSpritesProvider>()
        .AsSingle();
    _container->Bind<engine::ILateDisposable, Game::Services::Washing::SoapProvider>()
        .To<Game::Services::Washing::SoapProvider>()
        .AsSingle();
    _container->Start();
    _foodSprites = _container->Resolve<Game::Services::Food::FoodSpritesProvider>();
    _soapSprites = _container->Resolve<Game::Services::Washing::SoapProvider>();
}

// Runs while the provider pointers are still held, since members are destroyed only after the
// destructor's body.
RewardPictures::~RewardPictures() { _container->Dispose(); }

// Takes the reward as a shared pointer, not a reference, so the coroutine keeps it alive while a
// sprite loads.
engine::Task<std::shared_ptr<engine::Sprite>> RewardPictures::SpriteOf(std::shared_ptr<const LevelReward> reward) {
    // A null reward fails each cast and ends at the null picture below.
    if (const auto* food = dynamic_cast<const FoodLevelReward*>(reward.get())) {
        const auto config = _foodService ? _foodService->GetFoodConfigByType(food->foodType) : nullptr;
        if (config) co_return co_await _foodSprites->GetFoodSprite(*config);
    } else if (const auto* substance = dynamic_cast<const SubstanceLevelReward*>(reward.get())) {
        const auto config = _foodService ? _foodService->GetFoodConfigByType(substance->foodType) : nullptr;
        if (config) co_return co_await _foodSprites->GetSubstanceSprite(*config);
    } else if (const auto* soap = dynamic_cast<const SoapLevelReward*>(reward.get())) {
        const auto config = _washingService ? _washingService->GetSoapConfigByType(soap->soapType) : nullptr;
        if (config) co_return co_await _soapSprites->GetSoapSprite(*config);
    }
    // Also reached when a known kind has no service or no configuration, so callers have to accept
    // a null sprite.
    co_return nullptr;
}

std::string RewardPictures::NameOf(const LevelReward& reward) const {
    if (const auto* food = dynamic_cast<const FoodLevelReward*>(&reward)) {
        const auto config = _foodService ? _foodService->GetFoodConfigByType(food->foodType) : nullptr;
        // Without a configuration the type's own text is used, so a food still gets a label when
        // the service is absent.
        return config ? config->FoodName() : std::string(Configs::RemoteConfig::Data::Foods::ToString(food->foodType));
    }
    if (const auto* substance = dynamic_cast<const SubstanceLevelReward*>(&reward)) {
        // Substances are looked up in the food service too, by their food type.
        const auto config = _foodService ? _foodService->GetFoodConfigByType(substance->foodType) : nullptr;
        return config ? config->FoodName()
                      : std::string(Configs::RemoteConfig::Data::Foods::ToString(substance->foodType));
    }
    if (const auto* soap = dynamic_cast<const SoapLevelReward*>(&reward)) {
        const auto config = _washingService ? _washingService->GetSoapConfigByType(soap->soapType) : nullptr;
        return config ? config->SoapName() : std::string(Configs::RemoteConfig::Data::Soaps::ToString(soap->soapType));
    }
    if (const auto* item = dynamic_cast<const CustomizationLevelReward*>(&reward)) {
        const auto config = _customizationService ? _customizationService->FindActualItem(item->itemId) : nullptr;
        const std::string name = config ? config->FullName() : std::string();
        // An item whose name is empty is treated like one not found: both give the item's id, so
        // an unknown "hat_1" is shown as "hat_1".
        return name.empty() ? item->itemId : name;
    }
    return {};
}

}  // namespace Game::Progression::Presents
