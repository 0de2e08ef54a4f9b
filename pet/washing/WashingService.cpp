/*
 * Keeps the stock of soap bars in a list of records shared with the saving package. Bootstrap
 * takes the list from the save, or fills it from the remote configuration if there is none; adding
 * and removing then change that same list in place. Inject has to run before Bootstrap, and until
 * Bootstrap has run lookups see an empty stock and AddSoap refuses.
 */
#include "pet/washing/WashingService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Game::Services::Washing {

void WashingService::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_savingService);
    in.Resolve(_soapConfigSet);
}

void WashingService::Bootstrap() {
    _soapContainer = _savingService->GetPackage<RecordsList>(std::string(SOAP_RECORDS_KEY));
    // An empty list still counts as a list, so a player who has used up every bar is not given the
    // initial stock again.
    if (!_soapContainer->GetItem()) _soapContainer->SetItem(ReadInitial());
    _soapRecordsList = _soapContainer->GetItem();
    // Find reads every record without a null test, so empty entries have to go first.
    std::erase(*_soapRecordsList, nullptr);
}

WashingService::RecordsList WashingService::ReadInitial() const {
    auto records = std::make_shared<Records>();
    try {
        nlohmann::ordered_json value = _remoteConfigService->GetValue(RC_INITIAL_SOAPS_KEY).Value;
        // The value may be JSON itself or a string that contains JSON. Anything that is not an
        // array after this gives an empty stock.
        if (value.is_string()) value = nlohmann::ordered_json::parse(value.get<std::string>());
        if (!value.is_array()) return records;
        for (const auto& entry : value) {
            auto record = std::make_shared<SoapRecord>(entry.get<SoapRecord>());
            // A negative count costs only its own record; a count of 0 is kept.
            if (record->count < 0) {
                engine::Log::Warning("Remote \"{}\" gives soap {} a count of {}; the record is dropped",
                                     RC_INITIAL_SOAPS_KEY, static_cast<int>(record->type), record->count);
                continue;
            }
            records->push_back(std::move(record));
        }
    } catch (const std::exception& e) {
        engine::Log::Error("Remote \"{}\" cannot be read as soap records; the stock starts empty: {}",
                           RC_INITIAL_SOAPS_KEY, e.what());
        // One unreadable entry empties the whole stock, including the records already read before
        // it.
        records->clear();
    }
    return records;
}

int WashingService::SoapResource() const {
    const auto value = _remoteConfigService->GetValue(RC_SOAP_RESOURCE_KEY).LongValue();
    // Remote values from 1 to the int limit pass unchanged. 3000000000 becomes 2147483647, while 0
    // or -3 gives the default.
    if (value > 0 && value <= std::numeric_limits<int>::max()) return static_cast<int>(value);
    engine::Log::Warning("Remote \"{}\" is {}; a bar has {} uses", RC_SOAP_RESOURCE_KEY, value,
                         value > 0 ? std::numeric_limits<int>::max() : DEFAULT_SOAP_RESOURCE);
    return value > 0 ? std::numeric_limits<int>::max() : DEFAULT_SOAP_RESOURCE;
}

std::shared_ptr<SoapRecord> WashingService::Find(SoapType type) const {
    if (!_soapRecordsList) return nullptr;
    const auto it = std::find_if(_soapRecordsList->begin(), _soapRecordsList->end(),
                                 [type](const std::shared_ptr<SoapRecord>& r) { return r->type == type; });
    return it == _soapRecordsList->end() ? nullptr : *it;
}

void WashingService::AddSoap(SoapType type) {
    if (!_soapRecordsList) {
        engine::Log::Error("Refused to add soap {} before the washing service started", static_cast<int>(type));
        return;
    }
    if (auto record = Find(type)) {
        // A further bar also refills the one in hand: with 20 uses configured, count 2 and
        // resource 3 become 3 and 20.
        record->IncrementCount();
        record->RechargeResource(SoapResource());
        return;
    }
    _soapRecordsList->push_back(std::make_shared<SoapRecord>(type, 1, SoapResource()));
}

void WashingService::RemoveSoap(SoapType type) {
    auto record = Find(type);
    if (!record) return;
    record->DecrementCount();
    // The local pointer keeps the record alive while it is erased; a caller still holding it sees
    // a count below 1.
    if (record->count < 1) std::erase(*_soapRecordsList, record);
}

int WashingService::GetSoapRecordsCount() const { return static_cast<int>(SoapRecords().size()); }

std::shared_ptr<SoapRecord> WashingService::GetSoapRecordByIndex(int index) const {
    const auto size = SoapRecords().size();
    // Before Bootstrap the size is 0, so every index throws and the null list is never read.
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw std::out_of_range("no soap record " + std::to_string(index) + " of " + std::to_string(size));
    return (*_soapRecordsList)[static_cast<std::size_t>(index)];
}

std::shared_ptr<SoapRecord> WashingService::GetSoapRecordByType(SoapType type) const {
    if (auto record = Find(type)) return record;
    // This record is not in the list, so changes made to it do not reach the stock.
    return std::make_shared<SoapRecord>(type, 0, SoapResource());
}

std::shared_ptr<const SoapConfig> WashingService::GetSoapConfigByType(SoapType type) const {
    if (!_soapConfigSet) return nullptr;
    for (const auto& config : _soapConfigSet->SoapConfigs())
        if (config && config->Type() == type) return config;
    return nullptr;
}

const IWashingService::Records& WashingService::SoapRecords() const {
    // Static, because a reference to it is returned and has to stay valid after the call.
    static const Records empty;
    return _soapRecordsList ? *_soapRecordsList : empty;
}

}  // namespace Game::Services::Washing
