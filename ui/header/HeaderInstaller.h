#pragma once
// Builds the header's own canvas, between the screens and the modals, and binds its Header.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Installer.h"
#include "ui/header/Header.h"

namespace engine {
class Transform;
}

namespace UI::Root::ScreensNavigator::Components::Header {

class HeaderInstaller final : public engine::Component, public engine::Installer {
public:
    static constexpr float kHeight = 190;  // reference units below the safe area's top
    // The properties row; its centre lies this far below the header, level with the corner buttons under it.
    static constexpr float kPropertiesDrop = 130;
    static constexpr float kPropertiesWidth = 480;
    static constexpr float kPropertiesHeight = 110;

    // The canvas goes under `parent` (the root layout) when given; its objects wake once injected.
    static HeaderInstaller* CreateHeader(int sortingOrder, engine::Transform* parent = nullptr);

    Header* GetHeader() const { return _header.Get(); }
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<Header> _header;
};

}  // namespace UI::Root::ScreensNavigator::Components::Header
