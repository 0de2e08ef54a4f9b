#pragma once
// Which face spots hold a piece of junk. One per pet scene, shared by the dirt visualizer that adds
// pieces and the cleaning mechanic and its tutorial that pull them off.
#include <array>
#include <optional>
#include <unordered_map>

#include "engine/core/Object.h"
#include "pet/view/KeyPointType.h"
#include "pet/visualizers/Dirt.h"

namespace Game::Quorbeline::Visualizers {

class DirtSpotPicker {
public:
    static constexpr int AllowedDirtSpotsCount = 6;
    struct DirtSpot {
        engine::Ref<Dirt> dirt;  // empty once the piece is destroyed
        View::KeyPointType keyPoint = View::KeyPointType::ForeheadLeft;
    };
    using Dictionary = std::unordered_map<Dirt*, DirtSpot>;

    static const std::array<View::KeyPointType, AllowedDirtSpotsCount>& AllowedKeyPointsTypes();

    Dictionary& DirtDictionary() { return _dirtDictionary; }
    const Dictionary& DirtDictionary() const { return _dirtDictionary; }
    // A random allowed spot that holds no piece; none (logged) when every one is taken.
    std::optional<View::KeyPointType> SelectRandomSpotName();
    void Add(Dirt* dirt, View::KeyPointType keyPoint) { _dirtDictionary[dirt] = {engine::Ref<Dirt>(dirt), keyPoint}; }
    void Remove(Dirt* dirt) { _dirtDictionary.erase(dirt); }
    // Forgets pieces destroyed without being removed (a scene torn down around them).
    void PruneDestroyed();

private:
    Dictionary _dirtDictionary;
};

}  // namespace Game::Quorbeline::Visualizers
