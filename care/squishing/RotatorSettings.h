#pragma once

namespace Game::Care {

// How the rotatable pinner tilts the body towards a drag.
struct RotatorSettings {
    float rotationSpeed = 5;
    float rotationRecoverySpeed = 30;
    // How far the grabbed spot must face up/down or sideways before a drag against that side tilts.
    float axisOffsetThreshold = 0.05f;
    float rotationSpringForce = 1;
};

}  // namespace Game::Care
