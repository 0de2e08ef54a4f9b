/*
 * Ties the generic level-view attacher to the satiety property; the class adds nothing to its base
 * template.
 */
#pragma once
#include "home/gauges/PropertyLevelViewAttacher.h"
#include "pet/needs/SatietyProperty.h"

namespace UI::Scenes::Quorbeline::Components::PropertyLevel::PropertyAttacher {

class SatietyLevelViewAttacher final : public PropertyLevelViewAttacher<Game::Properties::SatietyProperty> {};

}  // namespace UI::Scenes::Quorbeline::Components::PropertyLevel::PropertyAttacher
