/*
 * Opens and closes the list by its object's active state: Show switches the object on and drops
 * the items, while Hide raises them together and switches it off after the slowest has ended.
 */
#include "ui/kit/buttons/DropdownList.h"

#include <utility>

#include "engine/async/WhenAll.h"
#include "engine/core/GameObject.h"
#include "ui/kit/buttons/DropdownItem.h"

namespace UI::Kit::Buttons {

void DropdownList::AddItem(DropdownItem* item) {
    _items.emplace_back(item);
}

void DropdownList::Toggle() {
    if (GetGameObject()->ActiveSelf())
        Hide().Forget();
    else
        Show();
}

void DropdownList::Show() {
    ++_shows;
    GetGameObject()->SetActive(true);
    for (auto& ref : _items)
        if (DropdownItem* item = ref.Get()) item->Drop().Forget();
}

engine::Task<> DropdownList::Hide() {
    // If Show runs during the wait, say from 1 to 2, the numbers differ and the reopened list
    // stays on.
    const int shows = _shows;
    std::vector<engine::Task<>> rises;
    for (auto& ref : _items)
        if (DropdownItem* item = ref.Get()) rises.push_back(item->Rise());
    engine::Ref<DropdownList> self(this);
    co_await engine::WhenAll(std::move(rises));
    if (DropdownList* list = self.Get(); list && list->_shows == shows)
        list->GetGameObject()->SetActive(false);
}

}  // namespace UI::Kit::Buttons
