#include "ui/modals/ModalPrefabs.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "ui/modals/ModalLayout.h"
#include "ui/modals/QuitModal.h"

namespace UI::Modals {
namespace {

engine::Prefab QuitModalPrefab() {
    return {"QuitModal", [](engine::Transform* parent) {
                ModalLook look;
                look.title = "Leave the game?";
                look.body = "Your progress in this round will be lost.";
                look.hero = U'\U0001F6AA';
                look.cardSize = {860, 820};
                ModalLayout layout = ModalLayout::Build<QuitModal>("QuitModal", parent, look);
                auto* modal = layout.Root()->GetComponent<QuitModal>();
                modal->_yesButton = layout.PrimaryButton("YesButton", "Leave", 1);
                modal->_closeButtons.emplace_back(layout.SecondaryButton("StayButton", "Keep playing"));
                return layout.Root();
            }};
}

}  // namespace

std::vector<Navigation::ScreenTemplate> ModalTemplates() {
    return {Navigation::ScreenTemplate::Of<QuitModal>(QuitModalPrefab())};
}

}  // namespace UI::Modals
