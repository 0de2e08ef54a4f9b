#pragma once
// The tracking-permission pop-up: both of its buttons only close it, as there is no tracking prompt on
// this platform.
#include "ui/modals/DefaultModal.h"

namespace UI::Modals {

class IOSTrackApplicationModal final : public DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<IOSTrackApplicationModal> TypeName{
        "UI.Modals.IOSTrackApplicationModal"};

    engine::Ref<engine::Button> _allowButton;
    engine::Ref<engine::Button> _closeButton;
};

}  // namespace UI::Modals
