#pragma once
#include <cstdint>

namespace Game::Quorbeline::View {

// Named spots of the face; dirt, soap, crumbs, tutorials and food look points up by them.
enum class KeyPointType : std::int32_t {
    ForeheadCenter = 0,
    ForeheadLeft = 1,
    ForeheadRight = 2,
    Nose = 3,
    CheekLeft = 4,
    CheekRight = 5,
    Mouth = 6,
    ChinCenter = 7,
    ChinLeft = 8,
    ChinRight = 9,
};

}  // namespace Game::Quorbeline::View
