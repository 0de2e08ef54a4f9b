#pragma once
// The object templates of the items that are worn as objects, made in code from a shape name and its
// materials (one per sub-mesh) until real art exists. Each template sits on its attachment point's origin:
// hats rise from it, noses, chins, brows and teeth stand out of the face towards the player (+z).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Game::Quorbeline::View::Customization {

class CustomizationItemArt {
public:
    // Null for a shape it does not know.
    static std::shared_ptr<engine::Mesh> Mesh(const std::string& shape);
    // Materials the shape needs; 0 for a shape it does not know.
    static int MaterialsCount(const std::string& shape);
    static engine::Prefab Template(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                   std::vector<std::shared_ptr<engine::Material>> materials);
};

}  // namespace Game::Quorbeline::View::Customization
