#pragma once
#include "sdk/config/data/SoapType.h"

namespace Game::Services::Washing {

using Configs::RemoteConfig::Data::Soaps::SoapType;

// Bars of one kind and the uses left on the bar in hand; shared by reference with callers.
class SoapRecord {
public:
    SoapRecord() = default;
    SoapRecord(SoapType type, int count, int resource) : type(type), count(count), resource(resource) {}

    void IncrementCount() { ++count; }
    void DecrementCount() { --count; }
    void DecrementResource() { --resource; }
    void RechargeResource(int value) { resource = value; }

    SoapType type = SoapType::Blue;
    int count = 0;
    int resource = 0;
};

}  // namespace Game::Services::Washing
