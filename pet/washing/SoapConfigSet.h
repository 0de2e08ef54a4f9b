#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "pet/washing/SoapConfig.h"

namespace Game::Services::Washing {

// Every kind's configuration; empty until the soap assets exist.
class SoapConfigSet {
public:
    SoapConfigSet() = default;
    explicit SoapConfigSet(std::vector<std::shared_ptr<const SoapConfig>> configs)
        : _soapConfigs(std::move(configs)) {}
    const std::vector<std::shared_ptr<const SoapConfig>>& SoapConfigs() const { return _soapConfigs; }

private:
    std::vector<std::shared_ptr<const SoapConfig>> _soapConfigs;
};

}  // namespace Game::Services::Washing
