/*
 * Ties the generic gauge attacher to the hygiene need; injection, icon and binding all come from
 * the template.
 */
#pragma once
#include "home/gauges/PropertyLevelViewAttacher.h"
#include "pet/needs/HygieneProperty.h"

namespace UI::Scenes::Quorbeline::Components::PropertyLevel::PropertyAttacher {

class HygieneLevelViewAttacher final : public PropertyLevelViewAttacher<Game::Properties::HygieneProperty> {};

}  // namespace UI::Scenes::Quorbeline::Components::PropertyLevel::PropertyAttacher
