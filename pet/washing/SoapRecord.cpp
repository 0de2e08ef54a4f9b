/*
 * Changes a soap record's numbers within the int range and converts records to and from JSON, with
 * one template reading both the plain and the ordered JSON type.
 */
#include "pet/washing/SoapRecord.h"

#include <limits>

namespace Game::Services::Washing {
namespace {

template <class Json>
void Read(const Json& json, SoapRecord& record) {
    // The defaults stand in for absent members only; a member of an unusable type, such as text
    // for count, throws.
    record.type = static_cast<SoapType>(json.value("type", 0));
    record.count = json.value("count", 0);
    record.resource = json.value("resource", 0);
}

}  // namespace

void SoapRecord::IncrementCount() {
    // Tested before the step, because signed overflow is undefined behaviour. Counts may go below
    // zero here; dropping empty records is left to WashingService.
    if (count < std::numeric_limits<int>::max()) ++count;
}

void SoapRecord::DecrementCount() {
    if (count > std::numeric_limits<int>::min()) --count;
}

void SoapRecord::DecrementResource() {
    if (resource > std::numeric_limits<int>::min()) --resource;
}

void to_json(nlohmann::json& json, const SoapRecord& record) {
    json = nlohmann::json{
        {"type", static_cast<int>(record.type)}, {"count", record.count}, {"resource", record.resource}};
}

void from_json(const nlohmann::json& json, SoapRecord& record) { Read(json, record); }
void from_json(const nlohmann::ordered_json& json, SoapRecord& record) { Read(json, record); }

}  // namespace Game::Services::Washing
