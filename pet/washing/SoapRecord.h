#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/saving/SaveJson.h"
#include "contracts/sdk/config/data/SoapType.h"

namespace Game::Services::Washing {

using Configs::RemoteConfig::Data::Soaps::SoapType;

// Bars of one kind and the uses left on the bar in hand; shared by reference with callers. Bar counts
// stop at the 32-bit limits instead of wrapping.
class SoapRecord {
public:
    SoapRecord() = default;
    SoapRecord(SoapType type, int count, int resource) : type(type), count(count), resource(resource) {}

    void IncrementCount();
    void DecrementCount();
    void DecrementResource();
    void RechargeResource(int value) { resource = value; }

    SoapType type = SoapType::Blue;
    int count = 0;
    int resource = 0;
};

// Stored and remote form: {"type": <kind's number>, "count": n, "resource": uses}; absent members read
// as Blue, 0 and 0.
void to_json(nlohmann::json& json, const SoapRecord& record);
void from_json(const nlohmann::json& json, SoapRecord& record);
void from_json(const nlohmann::ordered_json& json, SoapRecord& record);

}  // namespace Game::Services::Washing

template <>
struct Services::Saving::SaveTypeName<Game::Services::Washing::SoapRecord> {
    static constexpr std::string_view value = SaveTypeTags::SoapRecord;
};
