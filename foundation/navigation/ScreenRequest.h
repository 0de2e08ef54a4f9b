#pragma once
// The screen class a navigation call asks for, carried past the virtual calls of navigators and instances
// managers as its names and a few typed checks.
#include <string_view>

#include "engine/core/GameObject.h"
#include "foundation/navigation/ScreenTemplate.h"
#include "foundation/navigation/ScreenTypeName.h"

namespace Navigation {

template <class T>
struct ScreenRequest {
    std::string_view fullName;
    std::string_view shortName;
    bool (*matchesTemplate)(const ScreenTemplate&) = nullptr;
    T* (*findOn)(const engine::GameObject&) = nullptr;  // the screen component at a built template's root
    bool (*isInstance)(T&) = nullptr;

    template <class TScreen>
    static ScreenRequest For() {
        static_assert(std::is_base_of_v<T, TScreen>, "the screen does not belong to this kind of navigator");
        static_assert(
            NamedScreen<TScreen>,
            "a screen class declares its own name: "
            "static constexpr Navigation::ScreenTypeName<ItsClass> TypeName{\"Namespace.ItsClass\"};");
        ScreenRequest r;
        r.fullName = TScreen::TypeName.fullName;
        r.shortName = TScreen::TypeName.ShortName();
        r.matchesTemplate = [](const ScreenTemplate& t) { return t.HasScreen<TScreen>(); };
        r.findOn = [](const engine::GameObject& o) -> T* { return o.GetComponent<TScreen>(); };
        r.isInstance = [](T& s) { return dynamic_cast<TScreen*>(&s) != nullptr; };
        return r;
    }
};

}  // namespace Navigation
