#include "sdk/analytics/pindrell/Pindrell.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "sdk/analytics/pindrell/AndroidTransactionData.h"
#include "sdk/studio/Storage.h"
#include "sdk/testing/SdkTestRun.h"
#include "sdk/testing/StudioTestServer.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;
using Testing::StudioTestServer;
using Reply = StudioTestServer::Reply;

constexpr const char* kTransactionPath = "/api/transaction/";
constexpr const char* kRestorePath = "/api/transactions-restore/";
constexpr const char* kToken = "secret-purchase-token";

// A receipt in the store's nesting: a JSON text whose "Payload" is JSON text whose "json" is JSON text.
std::string Receipt(const Json& inner) {
    const Json payload = {{"json", inner.dump()}, {"signature", "sig"}};
    return Json{{"Store", "GooglePlay"}, {"TransactionID", "t"}, {"Payload", payload.dump()}}.dump();
}

engine::ProductRecord Product(std::string id, engine::ProductType type, std::string receipt) {
    return {std::move(id), type, 4.99, "EUR", "GPA.transaction", std::move(receipt)};
}

class PindrellTest : public ::testing::Test {
protected:
    PindrellTest() {
        run.options.pindrellAddress = server.Address();
        server.Script("POST", kTransactionPath, Reply::Json("{}"));
        server.Script("POST", kRestorePath, Reply::Json("{}"));
    }
    void Launch(std::optional<std::string> instanceId = "instance-1") {
        run.StartInitialized();
        Pindrell::GetState().requestTimeoutSeconds = 0.3;
        Pindrell::Initialize(std::move(instanceId));
    }
    void Pump(double seconds) {
        auto& client = run.App().app().Extension<engine::HttpClient>();
        const double end = run.App().clock().MonotonicSeconds() + seconds;
        while (run.App().clock().MonotonicSeconds() < end || client.InFlight() > 0) {
            if (client.InFlight() > 0) client.WaitForActivity(10);
            run.App().Frame();
        }
    }
    Json Stored(const char* key) {
        const std::string text = run.Store().GetString(Storage::GetKey(key));
        return text.empty() ? Json() : Json::parse(text);
    }
    std::vector<Json> Bodies(const std::string& path) {
        std::vector<Json> out;
        for (const auto& seen : server.Requests())
            if (seen.path == path) out.push_back(Json::parse(seen.body));
        return out;
    }

    StudioTestServer server;
    Testing::SdkTestRun run;
};

TEST_F(PindrellTest, AnUnreachableServiceKeepsThePurchaseAndTheLoopSendsItAboutTenSecondsLater) {
    server.Script("POST", kTransactionPath, Reply::Status(503));
    const auto file = std::filesystem::temp_directory_path() /
                      ("pindrell-test-" + std::to_string(std::random_device()()) + ".db");
    run.options.store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(file));
    Launch();
    engine::Log::Capture log;
    const auto product = Product("gems_pack", engine::ProductType::Consumable,
                                 Receipt({{"purchaseToken", kToken}, {"orderId", "GPA.order-1"}}));
    Pindrell::TrackPurchaseEvent(product);
    Pump(1);
    EXPECT_TRUE(log.Contains("Reporting the purchase of \"gems_pack\" failed"));
    EXPECT_EQ(Stored(PurchaseStorage::kPurchasesKey).size(), 1u);
    {
        // Written to disk at once: a second connection to the file sees it.
        auto other = engine::KeyValueStore::Open(file);
        EXPECT_NE(other.GetString(Storage::GetKey(PurchaseStorage::kPurchasesKey)), "");
    }

    Pump(9.5);  // the first re-send, at 10 s, fails too; the purchase stays and the loop goes on
    EXPECT_EQ(server.Count("POST", kTransactionPath), 2);
    EXPECT_EQ(Stored(PurchaseStorage::kPurchasesKey).size(), 1u);
    server.Script("POST", kTransactionPath, Reply::Json("{}"));
    Pump(10);
    EXPECT_EQ(server.Count("POST", kTransactionPath), 3);
    EXPECT_EQ(Stored(PurchaseStorage::kPurchasesKey), Json::array());
    EXPECT_FALSE(log.Contains(kToken));
    EXPECT_FALSE(log.Contains("GPA.order-1"));

    const Json body = Bodies(kTransactionPath).back();
    EXPECT_EQ(body["transaction"], (Json{{"purchaseToken", kToken},
                                         {"productId", "gems_pack"},
                                         {"currency", "EUR"},
                                         {"orderId", "GPA.order-1"},
                                         {"revenue", 4.99},
                                         {"countryCode", ""},
                                         {"isOneTimePayment", true}}));
    EXPECT_EQ(body["token"], "studio-test-token");
    EXPECT_EQ(body["analytics_instance_id"], "instance-1");
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"project", "token", "app_version", "platform", "os_version", "idfa",
                                              "idft", "idfv", "attributionUID", "analytics_instance_id",
                                              "transaction"}));
    run.Stop();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

struct ReceiptCase {
    const char* name;
    engine::ProductType type;
    std::string receipt;
    Json token;
    const char* orderId;
    bool oneTime;
};

TEST(AndroidTransactionDataTest, TheRecordComesFromTheReceiptsNestedJsonWhereItCan) {
    const Json payloadWithoutJson = {{"signature", "sig"}};
    const ReceiptCase cases[] = {
        {"a subscription", engine::ProductType::Subscription, Receipt({{"purchaseToken", "tok"}, {"orderId", "o"}}),
         "tok", "o", false},
        {"a non-consumable", engine::ProductType::NonConsumable, Receipt({{"purchaseToken", "tok"}}), "tok",
         "GPA.transaction", true},
        {"a payload without json", engine::ProductType::Consumable,
         Json{{"Payload", payloadWithoutJson.dump()}}.dump(), nullptr, "GPA.transaction", true},
        {"no payload", engine::ProductType::Consumable, R"({"Store": "x"})", nullptr, "GPA.transaction", true},
        {"a receipt that is not JSON", engine::ProductType::Consumable, "not json", nullptr, "GPA.transaction", true},
        {"a json member that is not JSON", engine::ProductType::Consumable,
         Json{{"Payload", Json{{"json", "{"}}.dump()}}.dump(), nullptr, "GPA.transaction", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json record = AndroidTransactionData::FromProduct(Product("p", c.type, c.receipt), "DE").ToJson();
        EXPECT_EQ(record["purchaseToken"], c.token);
        EXPECT_EQ(record["orderId"], c.orderId);
        EXPECT_EQ(record["isOneTimePayment"], c.oneTime);
        EXPECT_EQ(record["countryCode"], "DE");
    }
}

TEST_F(PindrellTest, PendingPurchasesOfAnEarlierRunAndOnesBeforeInitializeAreSentTenSecondsAfterIt) {
    run.StartInitialized();
    // Tracked before Initialize: kept as pending.
    Pindrell::TrackPurchaseEvent(Product("early", engine::ProductType::Consumable, "{}"));
    PurchaseStorage restore;
    restore.AddPurchase(Product("restored", engine::ProductType::NonConsumable, "{}"), true);
    restore.SavePurchases();
    run.Stop();

    Launch("");
    Pump(9.5);
    EXPECT_EQ(server.Count("POST", kTransactionPath), 0);
    Pump(1);
    EXPECT_EQ(server.Count("POST", kTransactionPath), 1);
    ASSERT_EQ(server.Count("POST", kRestorePath), 1);
    const Json restored = Bodies(kRestorePath)[0];
    EXPECT_FALSE(restored.contains("analytics_instance_id"));
    ASSERT_EQ(restored["transactions"].size(), 1u);
    EXPECT_EQ(restored["transactions"][0]["productId"], "restored");
    EXPECT_EQ(Stored(PurchaseStorage::kPurchasesKey), Json::array());
    EXPECT_EQ(Stored(PurchaseStorage::kPurchasesRestoreKey), Json::array());
}

TEST_F(PindrellTest, WithoutAnInitializedSdkNothingIsReported) {
    run.Start();
    engine::Log::Capture log;
    Pindrell::Initialize("instance-1");
    EXPECT_TRUE(log.Contains("Pindrell require TirvelSdk initialization"));
    Pindrell::TrackPurchaseEvent(Product("kept", engine::ProductType::Consumable, "{}"));
    Pump(11);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Stored(PurchaseStorage::kPurchasesKey).size(), 1u);
}

}  // namespace
}  // namespace TirvelSdk
