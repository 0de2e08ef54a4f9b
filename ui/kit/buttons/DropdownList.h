#pragma once
// A list that drops its items open and raises them closed; it is switched off once they have risen,
// unless it was opened again meanwhile.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UI::Kit::Buttons {

class DropdownItem;

class DropdownList final : public engine::Component {
public:
    void AddItem(DropdownItem* item);

    void Toggle();
    void Show();
    engine::Task<> Hide();

private:
    std::vector<engine::Ref<DropdownItem>> _items;
    int _shows = 0;
};

}  // namespace UI::Kit::Buttons
