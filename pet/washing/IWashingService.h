#pragma once
#include <memory>
#include <vector>

#include "pet/washing/SoapConfig.h"
#include "pet/washing/SoapRecord.h"

namespace Game::Services::Washing {

class IWashingService {
public:
    using Records = std::vector<std::shared_ptr<SoapRecord>>;

    virtual ~IWashingService() = default;

    virtual void Bootstrap() = 0;
    virtual void AddSoap(SoapType type) = 0;
    virtual void RemoveSoap(SoapType type) = 0;
    virtual int GetSoapRecordsCount() const = 0;
    virtual std::shared_ptr<SoapRecord> GetSoapRecordByIndex(int index) const = 0;
    virtual std::shared_ptr<SoapRecord> GetSoapRecordByType(SoapType type) const = 0;
    // Null when the kind has no configuration.
    virtual std::shared_ptr<const SoapConfig> GetSoapConfigByType(SoapType type) const = 0;
    virtual const Records& SoapRecords() const = 0;

    // The kinds of soap held, in the records' order; a record counts whatever its count.
    std::vector<SoapType> GetAllSoapThatUserHave() const {
        std::vector<SoapType> types;
        for (const auto& record : SoapRecords())
            if (record) types.push_back(record->type);
        return types;
    }
};

}  // namespace Game::Services::Washing
