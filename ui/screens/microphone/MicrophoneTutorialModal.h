#pragma once
// The record-and-repeat tutorial's hint; the tutorial waits on its close button.
#include "engine/ui/Button.h"
#include "ui/modals/DefaultModal.h"

namespace UI::Screens::Microphone {

class MicrophoneTutorialModal final : public UI::Modals::DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<MicrophoneTutorialModal> TypeName{
        "UI.Screens.Microphone.MicrophoneTutorialModal"};

    engine::Button* CloseButton() const { return _closeButtons.empty() ? nullptr : _closeButtons.front().Get(); }
};

}  // namespace UI::Screens::Microphone
