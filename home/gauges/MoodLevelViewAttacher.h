/*
 * Ties the generic gauge attacher to the mood need; injection, icon and binding all come from the
 * template.
 */
#pragma once
#include "home/gauges/PropertyLevelViewAttacher.h"
#include "pet/needs/MoodProperty.h"

namespace UI::Scenes::Quorbeline::Components::PropertyLevel::PropertyAttacher {

class MoodLevelViewAttacher final : public PropertyLevelViewAttacher<Game::Properties::MoodProperty> {};

}  // namespace UI::Scenes::Quorbeline::Components::PropertyLevel::PropertyAttacher
