#pragma once
// One entry of a navigator's template list: the prefab a screen is built from, the class of the screen
// component at its root, and whether its instances go back to a pool instead of being destroyed.
#include <type_traits>
#include <utility>

#include "engine/core/Prefab.h"
#include "foundation/navigation/BaseScreen.h"

namespace Navigation {

class ScreenTemplate {
public:
    template <class TScreen>
    static ScreenTemplate Of(engine::Prefab prefab, bool isPoolable = false) {
        static_assert(std::is_base_of_v<BaseScreen, TScreen>, "a screen template holds a BaseScreen class");
        ScreenTemplate t;
        t.prefab = std::move(prefab);
        t.isPoolable = isPoolable;
        t.throwScreen_ = [] { throw static_cast<TScreen*>(nullptr); };
        return t;
    }

    // Whether the template's screen is a TScreen (the class itself or one derived from it). The template
    // is not built to answer: a typed null pointer is thrown, and a handler for a base-class pointer
    // catches it, which needs neither an instance nor type names.
    template <class TScreen>
    bool HasScreen() const {
        if (!throwScreen_) return false;
        try {
            throwScreen_();
        } catch (TScreen*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    engine::Prefab prefab;
    bool isPoolable = false;

private:
    void (*throwScreen_)() = nullptr;
};

}  // namespace Navigation
