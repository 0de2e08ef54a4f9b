#pragma once

namespace Utils::Pools {

// How a pooled scene object is retired.
struct MonoDespawnParams {
    float delay = 0;  // seconds before the object is deactivated
};

}  // namespace Utils::Pools
