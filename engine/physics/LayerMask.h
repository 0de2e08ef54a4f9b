#pragma once
// Names of the 32 object layers and masks built from them (bit n stands for layer n). The names are a
// project-wide table: 0 "Default", 2 "Ignore Raycast" and 5 "UI" are built in, the rest are set by
// the game at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int DefaultLayer = 0;
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int UILayer = 5;
    static constexpr int AllLayers = ~0;
    // What ray casts test unless told otherwise: everything but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

    // -1 for an unknown or empty name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Built-in layers keep their names; an out-of-range layer or a name already used elsewhere is
    // refused with a warning. An empty name clears the layer's name.
    static bool SetLayerName(int layer, std::string_view name);

    // Unknown names are skipped with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    static constexpr int LayerBit(int layer) {
        return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
    }
    static constexpr bool Contains(int mask, int layer) { return (mask & LayerBit(layer)) != 0; }
};

}  // namespace engine
