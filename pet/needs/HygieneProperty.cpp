/*
 * Hands washing to the base as its single part, so the mean equals washing's progress.
 */
#include "pet/needs/HygieneProperty.h"

#include <utility>
#include <vector>

namespace Game::Properties {

HygieneProperty::HygieneProperty(std::shared_ptr<WashingProperty> washing)
    : CombinedProperty(std::vector<std::shared_ptr<AbstractProperty>>{std::move(washing)}) {}

}  // namespace Game::Properties
