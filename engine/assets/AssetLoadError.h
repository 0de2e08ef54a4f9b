#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A load that failed; the message names the address.
struct AssetLoadError : std::runtime_error {
    AssetLoadError(const std::string& address, const std::string& reason)
        : std::runtime_error("could not load asset \"" + address + "\": " + reason), address(address) {}
    std::string address;
};

}  // namespace engine
