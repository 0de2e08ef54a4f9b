/*
 * Adds the eyes' material to the common item data; it stays null after construction until
 * SetMaterial is called.
 */
#pragma once
#include <memory>
#include <utility>

#include "engine/render/Material.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::Quorbeline::View::Customization::Configs::Generic {

class EyesConfig : public BaseCustomizationItemConfig {
public:
    using BaseCustomizationItemConfig::BaseCustomizationItemConfig;

    // Shares ownership of the material, and replaces the earlier one; null clears it.
    void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }
    const std::shared_ptr<engine::Material>& Material() const { return _material; }

private:
    std::shared_ptr<engine::Material> _material;
};

}  // namespace Game::Quorbeline::View::Customization::Configs::Generic
