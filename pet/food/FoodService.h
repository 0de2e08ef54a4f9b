#pragma once
// The two stocks of food, ready and raw. The live lists are the very objects the save packages hold, so
// whatever they hold at the next save is written; nothing here writes by itself.
#include <memory>
#include <string_view>

#include "engine/di/Injector.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/saving/ISaveContainer.h"
#include "foundation/saving/ISavingService.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/food/IFoodService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Services::Food {

class FoodService final : public IFoodService {
public:
    using RecordsList = std::shared_ptr<Records>;

    static constexpr std::string_view FOOD_RECORDS_KEY = "FOOD_SERVICE/FOOD_RECORDS";
    // The blank after the slash is part of the stored key.
    static constexpr std::string_view SUBSTANCE_RECORDS_KEY = "FOOD_SERVICE/ SUBSTANCE_RECORDS";
    static constexpr std::string_view RC_INITIAL_FOODS_KEY = "initialFoods";
    static constexpr std::string_view RC_INITIAL_SUBSTANCES_KEY = "initialSubstances";

    void Inject(engine::Injector& in);

    // A stock whose package is missing or unreadable is filled from the remote configuration; the other
    // keeps what was stored.
    void Bootstrap() override;
    // A negative count is refused with an error.
    void AddFood(FoodType type, int count) override;
    void RemoveFood(FoodType type) override;
    int GetFoodRecordsCount() const override;
    // Throws std::out_of_range outside the list.
    std::shared_ptr<FoodRecord> GetFoodRecordByIndex(int index) const override;
    // A detached record of count 0 when none is owned.
    std::shared_ptr<FoodRecord> GetFoodRecordByType(FoodType type) const override;
    void AddSubstance(FoodType type, int count) override;
    void RemoveSubstance(FoodType type) override;
    int GetSubstanceRecordsCount() const override;
    std::shared_ptr<FoodRecord> GetSubstanceRecordByIndex(int index) const override;
    std::shared_ptr<FoodRecord> GetSubstanceRecordByType(FoodType type) const override;
    bool CreateFoodFromSubstance(FoodType type) override;
    std::shared_ptr<const FoodConfig> GetFoodConfigByType(FoodType type) const override;
    const Records& FoodRecords() const override;
    const Records& SubstancesRecords() const override;

private:
    RecordsList ReadInitial(std::string_view key, bool onlyOwned) const;

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Saving::ISavingService> _savingService;
    std::shared_ptr<::Services::AppSession::IAppSessionService> _appSessionService;
    std::shared_ptr<FoodConfigSet> _foodConfigSet;
    std::shared_ptr<::Services::Saving::ISaveContainer<RecordsList>> _foodContainer;
    std::shared_ptr<::Services::Saving::ISaveContainer<RecordsList>> _substanceContainer;
    RecordsList _foodsRecordsList;
    RecordsList _substancesRecordsList;
};

}  // namespace Game::Services::Food
