#pragma once
// Collects the experience that rises of one need earn, in proportion to each rise; falls earn nothing.
#include <memory>

#include "pet/needs/AbstractProperty.h"

namespace Game::Services::Experience {

class PropertyXpAccumulator {
public:
    static constexpr int PERCENTAGEMULTIPLYER = 100;

    // impact: experience per percent point of rise.
    PropertyXpAccumulator(std::shared_ptr<Game::Properties::AbstractProperty> property, float impact);
    ~PropertyXpAccumulator();
    PropertyXpAccumulator(const PropertyXpAccumulator&) = delete;
    PropertyXpAccumulator& operator=(const PropertyXpAccumulator&) = delete;

    // What was earned since the last release.
    float ReleaseXP();

private:
    void HandleLevelChanged(float newValue, float oldValue);

    std::shared_ptr<Game::Properties::AbstractProperty> _property;
    float _expirienceImpact;
    float _expAccumulation = 0;
};

}  // namespace Game::Services::Experience
