/*
 * Adds the looks of a body colour to the common item data. The inherited constructors leave the
 * looks unset, so SetLooks has to run before the materials are read.
 */
#pragma once
#include <memory>
#include <utility>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"

namespace Game::Quorbeline::View::Customization::Configs::Generic {

// The body's colour: its material, the built-in brows' material, and the flat colour of avatars.
class BodyConfig : public BaseCustomizationItemConfig {
public:
    using BaseCustomizationItemConfig::BaseCustomizationItemConfig;

    // Replaces all three looks at once; a null material passed here clears the earlier one.
    void SetLooks(std::shared_ptr<engine::Material> bodyMaterial, std::shared_ptr<engine::Material> browsMaterial,
                  engine::Color avatarBodyColor) {
        _bodyMaterial = std::move(bodyMaterial);
        _browsMaterial = std::move(browsMaterial);
        _avatarBodyColor = avatarBodyColor;
    }
    // Null until SetLooks supplies one. The reference is to the member itself, so copy the pointer
    // to keep the material beyond this config's life.
    const std::shared_ptr<engine::Material>& BodyMaterial() const { return _bodyMaterial; }
    const std::shared_ptr<engine::Material>& BrowsMaterial() const { return _browsMaterial; }
    engine::Color AvatarBodyColor() const { return _avatarBodyColor; }

private:
    std::shared_ptr<engine::Material> _bodyMaterial;
    std::shared_ptr<engine::Material> _browsMaterial;
    engine::Color _avatarBodyColor;
};

}  // namespace Game::Quorbeline::View::Customization::Configs::Generic
