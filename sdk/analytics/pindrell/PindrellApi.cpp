#include "sdk/analytics/pindrell/PindrellApi.h"

#include "engine/platform/IAppInfo.h"
#include "sdk/analytics/pindrell/AndroidTransactionData.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk {
namespace {

using Json = nlohmann::ordered_json;

Json AsJson(const DeviceProps::Value& value) {
    return value ? Json(*value) : Json();
}

Json Transaction(const engine::ProductRecord& product) {
    const auto& country = Tirvel::DeviceProps().GetCountry();
    return AndroidTransactionData::FromProduct(product, country.value_or("")).ToJson();
}

}  // namespace

PindrellApi::PindrellApi(const std::string& address, std::string token, std::optional<std::string> analyticsInstanceId,
                         double timeoutSeconds)
    : _token(std::move(token)), _analyticsInstanceId(std::move(analyticsInstanceId)) {
    _requestWrapper.SetBaseUrl(address + "/api").AddHeader("Authorization", "Bearer " + _token).SetTimeout(timeoutSeconds);
}

Json PindrellApi::GetDefaultArgs() const {
    DeviceProps& device = Tirvel::DeviceProps();
    const auto& appInfo = Tirvel::State().GetOptions().appInfo;
    Json args = Json::object();
    args["project"] = appInfo ? Json(appInfo->PackageId()) : Json();
    args["token"] = _token;
    args["app_version"] = AsJson(device.GetAppVersion());
    args["platform"] = AsJson(device.GetOS());
    args["os_version"] = AsJson(device.GetOSVersion());
    args["idfa"] = AsJson(device.GetIDFA());
    args["idft"] = AsJson(device.GetIDFT());
    args["idfv"] = AsJson(device.GetIDFV());
    args["attributionUID"] = device.GetAttributionId();
    if (_analyticsInstanceId && !_analyticsInstanceId->empty()) args["analytics_instance_id"] = *_analyticsInstanceId;
    return args;
}

Json PindrellApi::PurchaseBody(const engine::ProductRecord& product) const {
    Json body = GetDefaultArgs();
    body["transaction"] = Transaction(product);
    return body;
}

Json PindrellApi::RestoreBody(const std::vector<engine::ProductRecord>& products) const {
    Json body = GetDefaultArgs();
    Json list = Json::array();
    for (const auto& product : products) list.push_back(Transaction(product));
    body["transactions"] = std::move(list);
    return body;
}

engine::Task<> PindrellApi::TryCollectPurchase(engine::ProductRecord product) const {
    co_await _requestWrapper.Post("/transaction/", PurchaseBody(product));
}

engine::Task<> PindrellApi::TryCollectPurchasesRestore(std::vector<engine::ProductRecord> products) const {
    co_await _requestWrapper.Post("/transactions-restore/", RestoreBody(products));
}

}  // namespace TirvelSdk
