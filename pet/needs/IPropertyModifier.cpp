/*
 * Tag lookup is a linear scan over Tags(), so a modifier without tags matches nothing.
 */
#include "pet/needs/IPropertyModifier.h"

#include <algorithm>

namespace Game::Properties {

bool IPropertyModifier::HasTag(std::string_view tag) const {
    const auto& tags = Tags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace Game::Properties
