#pragma once
#include "contracts/sdk/config/data/SoapType.h"

namespace Game::InGameEvents {

// A soaping was completed with a soap of this type.
struct SoapUsedEvent {
    Configs::RemoteConfig::Data::Soaps::SoapType type = Configs::RemoteConfig::Data::Soaps::SoapType::Blue;
};

}  // namespace Game::InGameEvents
