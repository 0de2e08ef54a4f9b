/*
 * Builds the no-internet card from the shared layout, hands the retry button and its label to the
 * modal, and takes away the usual ways to close it.
 */
#include "ui/modals/NetworkModalPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/modals/ModalLayout.h"
#include "ui/modals/NetworkModal.h"

namespace UI::Modals {

engine::Prefab NetworkModalPrefab() {
    return {"NetworkModal", [](engine::Transform* parent) {
                ModalLook look;
                look.title = "No internet";
                look.body = "Check your Wi-Fi or mobile data, then try again.";
                look.hero = U'\U0001F4E1';
                look.cardSize = {860, 700};
                ModalLayout layout = ModalLayout::Build<NetworkModal>("NetworkModal", parent, look);
                auto* modal = layout.Root()->GetComponent<NetworkModal>();
                // Starts with the same constant that ShowTesting restores after a test.
                engine::Button* tryAgain = layout.PrimaryButton("TryAgainButton", NetworkModal::TryAgainText);
                modal->_tryAgainButton = tryAgain;
                // The path depends on the child names inside the kit's button. If it finds
                // nothing, the label stays unset and ShowTesting changes only the button.
                if (engine::Transform* label = tryAgain->GetTransform()->Find("Face/Label"))
                    modal->_tryAgainLabel = label->GetGameObject()->GetComponent<engine::Text>();
                // Only a connection that is back closes it, so the player has nothing to dismiss.
                modal->_closeButtons.clear();
                // Emptying the list does not hide the round button, so it is switched off as well.
                if (engine::Transform* close = layout.Card()->Find("CloseButton")) close->GetGameObject()->SetActive(false);
                return layout.Root();
            }};
}

}  // namespace UI::Modals
