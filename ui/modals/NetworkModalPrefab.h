#pragma once
#include "engine/core/Prefab.h"
#include "ui/modals/NetworkModal.h"

namespace UI::Modals {

// The no-internet card: a satellite dish, what went wrong, and the retry button; no close button.
engine::Prefab NetworkModalPrefab();

}  // namespace UI::Modals
