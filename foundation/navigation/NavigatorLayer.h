#pragma once
// The layout object of a root navigator: an overlay canvas of its own (with a scaler and a raycaster), so
// that the root navigators draw and take pointers in their sorting order, and the screens of one navigator
// in sibling order. The only place the navigation library depends on the canvas kit.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Navigation {

class NavigatorLayer {
public:
    static engine::GameObject* Create(const std::string& name, int sortingOrder, engine::Transform* parent);
};

}  // namespace Navigation
