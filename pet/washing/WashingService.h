#pragma once
#include "pet/washing/IWashingService.h"

namespace Game::Services::Washing {

// The player owns no soap yet and none can be added: the stock is not kept until its records are.
class WashingService final : public IWashingService {
public:
    static constexpr SoapType TUTORIAL_SOAP_TYPE = SoapType::Blue;

    void Bootstrap() override {}
    void AddSoap(SoapType) override {}
    void RemoveSoap(SoapType) override {}
    int GetSoapRecordsCount() const override { return 0; }
    std::shared_ptr<SoapRecord> GetSoapRecordByIndex(int) const override { return nullptr; }
    std::shared_ptr<SoapRecord> GetSoapRecordByType(SoapType) const override { return nullptr; }
    std::shared_ptr<const SoapConfig> GetSoapConfigByType(SoapType) const override { return nullptr; }
    const Records& SoapRecords() const override { return _soapRecordsList; }

private:
    Records _soapRecordsList;
};

}  // namespace Game::Services::Washing
