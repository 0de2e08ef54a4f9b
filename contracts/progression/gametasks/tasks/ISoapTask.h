#pragma once
#include "contracts/sdk/config/data/SoapType.h"

namespace Game::GameTasks {

// A task about one soap.
class ISoapTask {
public:
    virtual ~ISoapTask() = default;
    virtual Configs::RemoteConfig::Data::Soaps::SoapType SoapType() const = 0;
};

}  // namespace Game::GameTasks
