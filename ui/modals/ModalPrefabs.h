#pragma once
// The looks of the small modals, for the modals queue's template list.
#include <vector>

#include "foundation/navigation/ScreenTemplate.h"

namespace UI::Modals {

std::vector<Navigation::ScreenTemplate> ModalTemplates();

}  // namespace UI::Modals
