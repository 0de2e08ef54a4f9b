#pragma once
// Asks whether to leave the mini-game: yes closes the modal and raises `OnQuit`, a close button closes it
// and raises `OnClose`. Only the first press acts, so neither event is ever raised twice.
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "ui/modals/DefaultModal.h"

namespace UI::Modals {

class QuitModal final : public DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<QuitModal> TypeName{"UI.Modals.QuitModal"};

    engine::Ref<engine::Button> _yesButton;

    Utils::Events::Event<>& OnClose() { return _onClose; }
    Utils::Events::Event<>& OnQuit() { return _onQuit; }

    void Start() override;
    void HandleCloseButtonClick() override;
    void HandleButtonClick();

private:
    Utils::Events::InvokableEvent<> _onClose;
    Utils::Events::InvokableEvent<> _onQuit;
};

}  // namespace UI::Modals
