/*
 * Finds the layer by name or claims a free one, then moves the picker's pieces onto it; the index
 * is not cached, so each call asks the layer table again.
 */
#include "care/cleaning/DirtLayer.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "pet/visualizers/DirtSpotPicker.h"

namespace Game::Care::Cleaning {

int DirtLayer::Index() {
    const int named = engine::LayerMask::NameToLayer(kName);
    if (named >= 0) return named;
    // Searches upwards from the preferred index only: with 8 named and 9 unnamed the result is 9,
    // and a layer that refuses the name is passed over.
    for (int layer = kPreferredIndex; layer < engine::LayerMask::kLayerCount; ++layer)
        if (engine::LayerMask::LayerToName(layer).empty() && engine::LayerMask::SetLayerName(layer, kName))
            return layer;
    engine::Log::Error("no free physics layer is left for \"{}\"", kName);
    return -1;
}

int DirtLayer::Mask() { return engine::LayerMask::LayerBit(Index()); }

void DirtLayer::PutOn(const Game::Quorbeline::Visualizers::DirtSpotPicker& picker) {
    const int layer = Index();
    if (layer < 0) return;
    for (const auto& [piece, spot] : picker.DirtDictionary())
        if (auto* dirt = spot.dirt.Get(); dirt && dirt->GetGameObject()->GetLayer() != layer)
            dirt->GetGameObject()->SetLayerRecursively(layer);
}

}  // namespace Game::Care::Cleaning
