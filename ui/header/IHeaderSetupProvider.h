#pragma once
// Implemented by root-stack screens that want a header of their own while they are in front.
#include <memory>

#include "ui/header/HeaderSetup.h"

namespace UI::Root::ScreensNavigator::Components::Header {

class IHeaderSetupProvider {
public:
    virtual ~IHeaderSetupProvider() = default;
    virtual std::shared_ptr<const HeaderSetup> GetHeaderSetup() const = 0;
};

}  // namespace UI::Root::ScreensNavigator::Components::Header
