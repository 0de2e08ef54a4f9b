/*
 * Keeps a derived level in step with its parts by listening to each of them and recomputing the
 * whole mean on every change.
 */
#include "pet/needs/CombinedProperty.h"

#include "engine/core/Log.h"

namespace Game::Properties {

CombinedProperty::CombinedProperty(std::vector<std::shared_ptr<AbstractProperty>> parts)
    : AbstractProperty(0), _combinedProperties(std::move(parts)) {
    for (const auto& part : _combinedProperties)
        if (part) part->Level().AddOnChangeListener({this, &CombinedProperty::HandlePartChanged});
    // Listeners report later changes only, so the starting level is computed here.
    Recalculate();
}

CombinedProperty::~CombinedProperty() {
    // The listeners point to this object, while the shared parts may outlive it.
    for (const auto& part : _combinedProperties)
        if (part) part->Level().RemoveOnChangeListener({this, &CombinedProperty::HandlePartChanged});
}

void CombinedProperty::UpdateLevelValue(float) {
    engine::Log::Error("Trying to update combined property");
}

void CombinedProperty::HandlePartChanged(float, float) {
    Recalculate();
}

void CombinedProperty::Recalculate() {
    float sum = 0;
    int count = 0;
    for (const auto& part : _combinedProperties) {
        if (!part) continue;
        sum += part->Progress();
        ++count;
    }
    // Null parts are not counted: 0.4, null and 0.8 give 0.6. With no parts the level is 0, which
    // avoids dividing by zero.
    level.Set(count == 0 ? 0.0f : sum / static_cast<float>(count));
}

}  // namespace Game::Properties
