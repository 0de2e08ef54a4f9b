#include "sdk/analytics/pindrell/PurchaseStorage.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "sdk/studio/Storage.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;

std::optional<engine::ProductRecord> Read(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    try {
        engine::ProductRecord product;
        product.id = json.at("id").get<std::string>();
        const int type = json.at("type").get<int>();
        if (type < 0 || type > 2) return std::nullopt;
        product.type = static_cast<engine::ProductType>(type);
        product.price = json.at("price").get<double>();
        product.currency = json.at("currency").get<std::string>();
        product.transactionId = json.at("transactionId").get<std::string>();
        product.receipt = json.at("receipt").get<std::string>();
        return product;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::vector<engine::ProductRecord> Load(std::string_view key) {
    std::vector<engine::ProductRecord> out;
    const std::string text = Storage::GetString(key);
    if (text.empty()) return out;
    const auto json = engine::Json::TryParseOrdered(text);
    if (!json || !json->is_array()) {
        const std::string backup = std::string(key) + "_UNREADABLE";
        Storage::SetString(backup, text);
        engine::Log::Error("The stored purchases \"{}\" are unreadable; they were moved to \"{}\"", key, backup);
        return out;
    }
    for (const auto& element : *json) {
        if (auto product = Read(element))
            out.push_back(std::move(*product));
        else
            engine::Log::Warning("An unreadable stored purchase of \"{}\" is dropped", key);
    }
    return out;
}

std::string Text(const std::vector<engine::ProductRecord>& list) {
    Json json = Json::array();
    for (const auto& product : list) json.push_back(PurchaseStorage::ToJson(product));
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Same(const engine::ProductRecord& a, const engine::ProductRecord& b) {
    return a.id == b.id && a.transactionId == b.transactionId && a.receipt == b.receipt;
}

}  // namespace

PurchaseStorage::PurchaseStorage()
    : _purchases(Load(kPurchasesKey)), _purchasesRestore(Load(kPurchasesRestoreKey)) {}

Json PurchaseStorage::ToJson(const engine::ProductRecord& product) {
    return Json{{"id", product.id},
                {"type", static_cast<int>(product.type)},
                {"price", product.price},
                {"currency", product.currency},
                {"transactionId", product.transactionId},
                {"receipt", product.receipt}};
}

void PurchaseStorage::SavePurchases() {
    Storage::SetString(kPurchasesRestoreKey, Text(_purchasesRestore));
    Storage::SetString(kPurchasesKey, Text(_purchases));
    if (!Tirvel::State().Store().Save()) engine::Log::Error("Writing the pending purchases to disk failed");
}

void PurchaseStorage::AddPurchase(const engine::ProductRecord& product, bool isRestore) {
    (isRestore ? _purchasesRestore : _purchases).push_back(product);
}

void PurchaseStorage::RemovePurchase(const engine::ProductRecord& product, bool isRestore) {
    auto& list = isRestore ? _purchasesRestore : _purchases;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return Same(p, product); });
    if (it != list.end()) list.erase(it);
}

std::vector<engine::ProductRecord> PurchaseStorage::GetPurchases(bool isRestore) const {
    return isRestore ? _purchasesRestore : _purchases;
}

}  // namespace TirvelSdk
