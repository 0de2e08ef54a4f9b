#pragma once
// The soap the player owns. The live list is the very object the save package holds, so whatever it
// holds at the next save is written; nothing here writes by itself.
#include <memory>
#include <string_view>

#include "engine/di/Injector.h"
#include "foundation/saving/ISaveContainer.h"
#include "foundation/saving/ISavingService.h"
#include "pet/washing/IWashingService.h"
#include "pet/washing/SoapConfigSet.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Services::Washing {

class WashingService final : public IWashingService {
public:
    using RecordsList = std::shared_ptr<Records>;

    static constexpr SoapType TUTORIAL_SOAP_TYPE = SoapType::Blue;
    static constexpr std::string_view SOAP_RECORDS_KEY = "WASHING_SERVICE/SOAP_RECORD";
    static constexpr std::string_view RC_INITIAL_SOAPS_KEY = "initialSoaps";
    static constexpr std::string_view RC_SOAP_RESOURCE_KEY = "soapResource";
    static constexpr int DEFAULT_SOAP_RESOURCE = 3;

    void Inject(engine::Injector& in);

    void Bootstrap() override;
    // A new bar in hand is full: its uses are reset to "soapResource".
    void AddSoap(SoapType type) override;
    void RemoveSoap(SoapType type) override;
    int GetSoapRecordsCount() const override;
    // Throws std::out_of_range outside the list.
    std::shared_ptr<SoapRecord> GetSoapRecordByIndex(int index) const override;
    // A detached record with no bars and a full bar's uses when none is owned.
    std::shared_ptr<SoapRecord> GetSoapRecordByType(SoapType type) const override;
    std::shared_ptr<const SoapConfig> GetSoapConfigByType(SoapType type) const override;
    const Records& SoapRecords() const override;

    // Uses per bar; a remote value of 0 or below would make every stroke cost a bar, so it reads as 3.
    int SoapResource() const;

private:
    std::shared_ptr<SoapRecord> Find(SoapType type) const;
    RecordsList ReadInitial() const;

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Saving::ISavingService> _savingService;
    std::shared_ptr<SoapConfigSet> _soapConfigSet;
    std::shared_ptr<::Services::Saving::ISaveContainer<RecordsList>> _soapContainer;
    RecordsList _soapRecordsList;
};

}  // namespace Game::Services::Washing
