#pragma once
// The transactions still to report, in the SDK storage: "ORBALEX_PURCHASE" (pending reports) and
// "ORBALEX_PURCHASERESTORE" (restored transactions), each a JSON array of product records. Saving also
// writes the store to disk at once, so a pending purchase survives a crash.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/ProductRecord.h"

namespace TirvelSdk {

class PurchaseStorage {
public:
    static constexpr const char* kPurchasesKey = "ORBALEX_PURCHASE";
    static constexpr const char* kPurchasesRestoreKey = "ORBALEX_PURCHASERESTORE";

    PurchaseStorage();  // loads both lists

    void SavePurchases();
    void AddPurchase(const engine::ProductRecord& product, bool isRestore);
    // Removes the first record of the same product and transaction.
    void RemovePurchase(const engine::ProductRecord& product, bool isRestore);
    std::vector<engine::ProductRecord> GetPurchases(bool isRestore) const;

    static nlohmann::ordered_json ToJson(const engine::ProductRecord& product);

private:
    std::vector<engine::ProductRecord> _purchases;
    std::vector<engine::ProductRecord> _purchasesRestore;
};

}  // namespace TirvelSdk
