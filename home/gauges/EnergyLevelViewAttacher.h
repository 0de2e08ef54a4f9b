/*
 * Ties the generic gauge attacher to the energy need; injection, icon and binding all come from
 * the template.
 */
#pragma once
#include "home/gauges/PropertyLevelViewAttacher.h"
#include "pet/needs/EnergyProperty.h"

namespace UI::Scenes::Quorbeline::Components::PropertyLevel::PropertyAttacher {

class EnergyLevelViewAttacher final : public PropertyLevelViewAttacher<Game::Properties::EnergyProperty> {};

}  // namespace UI::Scenes::Quorbeline::Components::PropertyLevel::PropertyAttacher
