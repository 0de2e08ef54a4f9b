#pragma once
// Process-unique ids for meshes, textures and materials, so GPU caches never confuse a new resource
// with a freed one at the same address.
#include <atomic>
#include <cstdint>

namespace engine {

inline std::uint64_t NextResourceId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace engine
