#pragma once
// Puts a full-screen content rectangle's top edge below the header, so the content starts under it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/di/Injector.h"
#include "ui/header/Header.h"

namespace UI::Root::ScreensNavigator::Components::Header {

class HeaderOffsetProvider final : public engine::Component {
public:
    // Without a header (a screen shown alone) the content keeps the whole height.
    void Inject(engine::Injector& in) { in.TryResolve(_header); }
    void Awake() override;

private:
    std::shared_ptr<Header> _header;
};

}  // namespace UI::Root::ScreensNavigator::Components::Header
