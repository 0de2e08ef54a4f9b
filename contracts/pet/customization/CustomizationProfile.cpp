/*
 * Routes an item to its slot by the item's runtime type, both when asking whether it is worn and
 * when putting it on. Slots share ownership of their items, and a lookup compares addresses, not
 * ids.
 */
#include "contracts/pet/customization/CustomizationProfile.h"

namespace Game::Quorbeline::View::Customization {

namespace Generic = Configs::Generic;

bool CustomizationProfile::IsSelected(const Configs::BaseCustomizationItemConfig* item) const {
    // Without this, a null item could not be told from an empty slot by address.
    if (!item) return false;
    if (dynamic_cast<const Generic::BodyConfig*>(item)) return body.get() == item;
    if (dynamic_cast<const Generic::BrowsConfig*>(item)) return brows.get() == item;
    if (dynamic_cast<const Generic::ChinConfig*>(item)) return chin.get() == item;
    if (dynamic_cast<const Generic::EyesConfig*>(item)) return eyes.get() == item;
    if (dynamic_cast<const Generic::HatConfig*>(item)) return hat.get() == item;
    if (dynamic_cast<const Generic::NoseConfig*>(item)) return nose.get() == item;
    if (dynamic_cast<const Generic::TeethConfig*>(item)) return teeth.get() == item;
    return false;
}

std::vector<std::shared_ptr<const Configs::BaseCustomizationItemConfig>> CustomizationProfile::CreateCurrentItemsList()
    const {
    std::vector<std::shared_ptr<const Configs::BaseCustomizationItemConfig>> items;
    // Empty slots are skipped, so the list holds no nulls and a position in it does not identify a
    // slot.
    auto add = [&items](const auto& slot) {
        if (slot) items.push_back(slot);
    };
    add(body);
    add(brows);
    add(chin);
    add(eyes);
    add(hat);
    add(nose);
    add(teeth);
    return items;
}

bool CustomizationProfile::Set(std::shared_ptr<const Configs::BaseCustomizationItemConfig> item) {
    auto put = [&item](auto& slot) {
        using T = typename std::decay_t<decltype(slot)>::element_type;
        // A null item fails this cast for every slot, so it cannot be used to clear one.
        if (auto typed = std::dynamic_pointer_cast<T>(item)) {
            slot = std::move(typed);
            return true;
        }
        return false;
    };
    // Stops at the first slot whose type accepts the item, so one call changes at most one slot.
    return put(body) || put(brows) || put(chin) || put(eyes) || put(hat) || put(nose) || put(teeth);
}

}  // namespace Game::Quorbeline::View::Customization
