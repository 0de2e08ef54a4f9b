/*
 * Keeps one process-wide table of 32 layer names and turns names into layer numbers and masks.
 * Lookups and changes go through Names(), where an empty string marks a layer without a name.
 * SetLayerName keeps non-empty names unique, so a name leads to at most one layer.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Built on the first call, so code that runs during static initialisation can use it too.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[LayerMask::DefaultLayer] = "Default";
        n[LayerMask::IgnoreRaycastLayer] = "Ignore Raycast";
        n[LayerMask::UILayer] = "UI";
        return n;
    }();
    return names;
}

bool BuiltIn(int layer) {
    return layer == LayerMask::DefaultLayer || layer == LayerMask::IgnoreRaycastLayer ||
           layer == LayerMask::UILayer;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed slot, which is layer 1 at the
    // start.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("layer {} is outside 0..{}; its name \"{}\" is not set", layer, kLayerCount - 1, name);
        return false;
    }
    if (BuiltIn(layer)) {
        Log::Warning("layer {} is built in as \"{}\" and keeps that name", layer, LayerToName(layer));
        return false;
    }
    const int existing = NameToLayer(name);
    // Giving a layer the name it already has passes. An empty name yields -1 above, so it gets
    // through and clears the slot.
    if (existing >= 0 && existing != layer) {
        Log::Warning("layer name \"{}\" already names layer {}", name, existing);
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("no layer is named \"{}\"; it adds nothing to the mask", name);
            continue;
        }
        // Naming a layer twice changes nothing; "Default" and "UI" give 1 | 32 = 33.
        mask |= LayerBit(layer);
    }
    return mask;
}

}  // namespace engine
