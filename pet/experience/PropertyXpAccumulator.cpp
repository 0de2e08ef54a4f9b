/*
 * Listens to one need's level from construction to destruction and adds up earnings until
 * ReleaseXP takes them and starts again from zero.
 */
#include "pet/experience/PropertyXpAccumulator.h"

#include <utility>

namespace Game::Services::Experience {

PropertyXpAccumulator::PropertyXpAccumulator(std::shared_ptr<Game::Properties::AbstractProperty> property,
                                             float impact)
    : _property(std::move(property)), _expirienceImpact(impact) {
    _property->Level().AddOnChangeListener({this, &PropertyXpAccumulator::HandleLevelChanged});
}

PropertyXpAccumulator::~PropertyXpAccumulator() {
    // Names the same object and method pair as the constructor, so the need keeps no pointer to a
    // destroyed listener.
    _property->Level().RemoveOnChangeListener({this, &PropertyXpAccumulator::HandleLevelChanged});
}

float PropertyXpAccumulator::ReleaseXP() {
    const float released = _expAccumulation;
    _expAccumulation = 0;
    return released;
}

void PropertyXpAccumulator::HandleLevelChanged(float newValue, float oldValue) {
    const float rise = newValue - oldValue;
    // Written as a negation so that NaN is dropped as well.
    if (!(rise > 0)) return;
    _expAccumulation += rise * PERCENTAGEMULTIPLYER * _expirienceImpact;
}

}  // namespace Game::Services::Experience
