#pragma once
// How navigators call a screen's hooks. A hook that throws is logged and the navigation goes on: a
// transition whose OnAppear or OnDisappear threw is completed here, and a completion runs once however
// often a screen calls it. A missing (destroyed) screen gets no call, and its transition completes at once.
#include <functional>

#include "foundation/navigation/BaseScreen.h"

namespace Navigation {

class ScreenHooks {
public:
    static void Appear(BaseScreen* screen, std::function<void()> onComplete);
    static void Disappear(BaseScreen* screen, std::function<void()> onComplete);
    static void BecameActive(BaseScreen* screen);
    static void BecameInactive(BaseScreen* screen);
};

}  // namespace Navigation
