/*
 * Runs the offers service through its real installer against fakes that record coins, food and
 * adverts. OffersBed wires the container, loads a given offers value and starts receipts, whose
 * outcome lands in a shared Run. The tests cover what each kind of offer pays, which features are
 * dropped on reading, lists that cannot be read, and an advert that has not finished. All but the
 * unreadable-list test use the kOffers text.
 */
#include "ads/offers/OffersService.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/offers/OffersServiceInstaller.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "minigames/framework/testing/MiniGameFakes.h"
#include "pet/food/IFoodService.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace Services::Offers {
namespace {

using Game::MiniGames::Testing::RecordingCoins;
using Game::MiniGames::Testing::ScriptedAdverts;
using FoodType = Configs::RemoteConfig::Data::Foods::FoodType;

// Records what is added, in order: "food Apple 2", "substance Carrot 1".
class RecordingFood final : public Game::Services::Food::IFoodService {
public:
    // Offers only ever call AddFood and AddSubstance, so the other members do nothing or return
    // empty answers.
    void Bootstrap() override {}
    void AddFood(FoodType type, int count) override { added.push_back("food " + Name(type) + " " + std::to_string(count)); }
    void RemoveFood(FoodType) override {}
    int GetFoodRecordsCount() const override { return 0; }
    std::shared_ptr<Game::Services::Food::FoodRecord> GetFoodRecordByIndex(int) const override { return nullptr; }
    std::shared_ptr<Game::Services::Food::FoodRecord> GetFoodRecordByType(FoodType) const override { return nullptr; }
    void AddSubstance(FoodType type, int count) override {
        added.push_back("substance " + Name(type) + " " + std::to_string(count));
    }
    void RemoveSubstance(FoodType) override {}
    int GetSubstanceRecordsCount() const override { return 0; }
    std::shared_ptr<Game::Services::Food::FoodRecord> GetSubstanceRecordByIndex(int) const override { return nullptr; }
    std::shared_ptr<Game::Services::Food::FoodRecord> GetSubstanceRecordByType(FoodType) const override {
        return nullptr;
    }
    bool CreateFoodFromSubstance(FoodType) override { return false; }
    std::shared_ptr<const Game::Services::Food::FoodConfig> GetFoodConfigByType(FoodType) const override {
        return nullptr;
    }
    const Records& FoodRecords() const override { return none; }
    const Records& SubstancesRecords() const override { return none; }

    static std::string Name(FoodType type) { return std::string(ToString(type)); }
    // Foods and substances share this one list, so a test sees their order relative to each other
    // and which of the two calls was used.
    std::vector<std::string> added;
    // Gives the two record getters something to return a reference to.
    Records none;
};

// Shared by the test and the Receive coroutine, so that either may finish first.
struct Run {
    std::optional<bool> received;  // none while the advert runs
};

// Every argument is taken by value: the coroutine may be suspended on an advert after its caller
// has returned, and its shares keep the service and the run alive.
engine::Task<> Receive(std::shared_ptr<IOffersService> offers, std::string id, std::shared_ptr<Run> run) {
    run->received = co_await offers->TryReceiveOffer(std::move(id));
}

// The offers service as the game installs it, over recording coins, foods and adverts.
struct OffersBed {
    explicit OffersBed(nlohmann::ordered_json offersValue) {
        // The value must be in place before Bootstrap reads it at the end of this constructor.
        remote->values["offers"] = std::move(offersValue);
        container->Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(remote));
        container->Bind<Game::Services::Currency::ICurrencyService>().FromInstance(
            std::static_pointer_cast<Game::Services::Currency::ICurrencyService>(coins));
        container->Bind<Game::Services::Food::IFoodService>().FromInstance(
            std::static_pointer_cast<Game::Services::Food::IFoodService>(food));
        container->Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::AdsMonetization::IAdsMonetizationService>(adverts));
        // The fakes are bound before this point because the service is made when the container
        // starts and is given its dependencies then.
        container->Install<OffersServiceInstaller>();
        container->Start();
        offers = container->Resolve<IOffersService>();
        // Bootstrap has no waits of its own, so the list is ready when the constructor returns and
        // the task need not be awaited.
        offers->Bootstrap().Forget();
    }
    ~OffersBed() { container->Dispose(); }

    std::shared_ptr<Run> Receive(std::string id) {
        auto run = std::make_shared<Run>();
        // The qualifier is needed: inside this struct a plain Receive would find the member
        // function instead of the coroutine.
        Offers::Receive(offers, std::move(id), run).Forget();
        return run;
    }

    std::shared_ptr<Game::Properties::Testing::FakeRemoteConfig> remote =
        std::make_shared<Game::Properties::Testing::FakeRemoteConfig>();
    std::shared_ptr<RecordingCoins> coins = std::make_shared<RecordingCoins>();
    std::shared_ptr<RecordingFood> food = std::make_shared<RecordingFood>();
    std::shared_ptr<ScriptedAdverts> adverts = std::make_shared<ScriptedAdverts>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<IOffersService> offers;
};

// Valid offers sit beside awkward ones: a repeated id, an unlisted offer type and an offer without
// features. Seven of the nine features in "broken" are unusable: an unknown food, a food in the
// wrong case, a negative amount, a fraction, a negative count, a text amount and a record in place
// of a list. In the first of them the valid Apple goes together with the unknown food.
const char* kOffers = R"([
  {"id": "starter", "type": 2, "features": [
     {"type": 1, "Value": 100},
     {"type": 2, "Value": [{"type": "Cake", "count": 2}]}]},
  {"id": "video", "type": 1, "features": [
     {"type": 1, "Value": 50},
     {"type": 3, "Value": [{"type": "Carrot", "count": 1}, {"type": "Apple", "count": 3}]}]},
  {"id": "twice", "type": 2, "features": [{"type": 1, "Value": 1}]},
  {"id": "twice", "type": 2, "features": [{"type": 1, "Value": 999}]},
  {"id": "broken", "type": 2, "features": [
     {"type": 2, "Value": [{"type": "Apple", "count": 1}, {"type": "Caviar", "count": 1}]},
     {"type": 3, "Value": [{"type": "apple", "count": 1}]},
     {"type": 1, "Value": -5},
     {"type": 1, "Value": 2.5},
     {"type": 2, "Value": [{"type": "Apple", "count": -1}]},
     {"type": 1, "Value": "100"},
     {"type": 2, "Value": {"type": "Apple", "count": 1}},
     {"type": 9, "Value": 7},
     {"type": 1, "Value": 10.0}]},
  {"id": "empty", "type": 2, "features": []},
  {"id": "strange", "type": 7, "features": [{"type": 1, "Value": 10}]}
])";

TEST(OffersServiceTest, ReceivesWhatEachOfferGrantsAndNothingElse) {
    struct Case {
        const char* name;
        const char* id;
        bool rewardedWatched;
        bool received;
        int coins;
        std::vector<std::string> food;
        std::vector<std::string> rewarded;  // the placements a rewarded advert was asked for
        int errors;
    };
    // The free cases set the advert result to true yet expect no placement, which proves that no
    // advert was asked for. The advert closed early does list its placement but pays nothing.
    const std::vector<Case> cases = {
        {"FreeCoinsAndFood", "starter", true, true, 100, {"food Cake 2"}, {}, 0},
        {"AdsWatched", "video", true, true, 50, {"substance Carrot 1", "substance Apple 3"}, {"offerServiceREceiveByAds"}, 0},
        {"AdsClosedEarly", "video", false, false, 0, {}, {"offerServiceREceiveByAds"}, 0},
        {"UnknownId", "nothing", true, false, 0, {}, {}, 1},
        {"TheFirstOfTwoWithOneId", "twice", true, true, 1, {}, {}, 0},
        // Only the unknown type (skipped) and the whole 10.0 are left of it.
        {"DroppedFeatures", "broken", true, true, 10, {}, {}, 0},
        {"NoFeaturesIsStillReceived", "empty", true, true, 0, {}, {}, 0},
        {"AnOtherType", "strange", true, false, 0, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bed for each case starts from no coins, no food and no adverts, so the expected
        // numbers are totals.
        OffersBed bed(nlohmann::ordered_json::parse(kOffers));
        bed.adverts->rewardedResult = c.rewardedWatched;
        // Opened after the bed is built, so the seven errors logged while reading "broken" are not
        // counted against the case.
        engine::Log::Capture log;
        const auto run = bed.Receive(c.id);
        // Must come first and must stop the test on failure, since the next line dereferences the
        // optional.
        ASSERT_TRUE(run->received.has_value());
        EXPECT_EQ(*run->received, c.received);
        EXPECT_EQ(bed.coins->balance, c.coins);
        EXPECT_TRUE(bed.coins->flights.empty()) << "offers pay without the coin flight";
        EXPECT_EQ(bed.food->added, c.food);
        EXPECT_EQ(bed.adverts->rewarded, c.rewarded);
        EXPECT_EQ(log.Count("error"), c.errors) << log.All();
        if (c.errors) {
            EXPECT_TRUE(log.Contains("Offer nothing not found"));
        }
    }
}

TEST(OffersServiceTest, FeaturesThatCannotBePaidInFullAreDroppedWhenRead) {
    // Opened before the bed here, because the errors under test are logged while its constructor
    // reads the list.
    engine::Log::Capture log;
    OffersBed bed(nlohmann::ordered_json::parse(kOffers));
    EXPECT_EQ(log.Count("error"), 7) << log.All();
    EXPECT_TRUE(log.Contains("Caviar"));
    const Offer broken = bed.offers->GetOfferById("broken");
    // An ASSERT, as the indexing below needs both entries. The survivors keep their order: the
    // unlisted type 9, then the 10.0.
    ASSERT_EQ(broken.features.size(), 2u);
    EXPECT_EQ(broken.features[0].type, static_cast<FeatureType>(9));
    // Reading keeps the JSON value unchanged; the conversion to a whole number happens in the
    // applier.
    EXPECT_EQ(broken.features[1].Value, 10.0);
    const Offer twice = bed.offers->GetOfferById("twice");
    ASSERT_EQ(twice.features.size(), 1u);
    EXPECT_EQ(twice.features[0].Value, 1);
    const Offer none = bed.offers->GetOfferById("nothing");
    EXPECT_TRUE(none.id.empty());
    EXPECT_TRUE(none.features.empty());
}

TEST(OffersServiceTest, AnUnreadableListIsNoOffers) {
    // In turn: null, a blank, text cut short, a record in place of a list, an offer without an id
    // and an id that is a number. A fault in a single offer is enough to leave the list empty.
    for (const nlohmann::ordered_json& value :
         {nlohmann::ordered_json(nullptr), nlohmann::ordered_json(""), nlohmann::ordered_json("[{\"id\":"),
          nlohmann::ordered_json::parse(R"({"id": "starter"})"), nlohmann::ordered_json::parse(R"([{"type": 2}])"),
          nlohmann::ordered_json::parse(R"([{"id": 3, "type": 2}])")}) {
        SCOPED_TRACE(value.dump());
        OffersBed bed(value);
        EXPECT_TRUE(bed.offers->GetOfferById("starter").id.empty());
        // An unknown id is answered before the service waits for anything, so the result is
        // already set here.
        EXPECT_FALSE(*bed.Receive("starter")->received);
    }
}

TEST(OffersServiceTest, AnAdvertStillRunningHasAppliedNothing) {
    OffersBed bed(nlohmann::ordered_json::parse(kOffers));
    // Holds the advert open until Finish, leaving TryReceiveOffer suspended before it pays.
    bed.adverts->holdRewarded = true;
    const auto run = bed.Receive("video");
    EXPECT_FALSE(run->received.has_value());
    EXPECT_EQ(bed.coins->balance, 0);
    // Finishing the advert resumes the receipt, and the payment is complete by the time this call
    // returns, so the checks can follow directly.
    bed.adverts->Finish(true);
    ASSERT_TRUE(run->received.has_value());
    EXPECT_TRUE(*run->received);
    EXPECT_EQ(bed.coins->balance, 50);
}

}  // namespace
}  // namespace Services::Offers
