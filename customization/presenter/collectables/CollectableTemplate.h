#pragma once
#include "engine/core/Prefab.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

// The template a kind of card is made from; its root carries a T.
template <class T>
struct CollectableTemplate {
    engine::Prefab prefab;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
