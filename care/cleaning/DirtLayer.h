#pragma once
// The physics layer the tweezers and the junk on the pet share, so a touch finds them before the body.
#include <string_view>

namespace Game::Quorbeline::Visualizers {
class DirtSpotPicker;
}

namespace Game::Care::Cleaning {

class DirtLayer {
public:
    static constexpr std::string_view kName = "Dirt";
    static constexpr int kPreferredIndex = 8;

    // The layer's index, naming it first if no layer has the name yet; -1 (logged) when none is free.
    static int Index();
    static int Mask();
    // Puts every piece the picker holds on the layer (pieces come from the pet's scene, on its default layer).
    static void PutOn(const Game::Quorbeline::Visualizers::DirtSpotPicker& picker);
};

}  // namespace Game::Care::Cleaning
