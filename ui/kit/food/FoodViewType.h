#pragma once

namespace UI::Components {

// Which pair of pictures a food view shows.
enum class FoodViewType { Food = 0, Substance = 1 };

}  // namespace UI::Components
