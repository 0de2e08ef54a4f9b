#pragma once
// The names a screen class answers to in messages and pool keys, written by the class itself so that they
// never depend on the compiler's spelling:
//   class MainScreen : public FadingStackScreen {
//   public:
//       static constexpr Navigation::ScreenTypeName<MainScreen> TypeName{"UI.Root.Screens.Main.MainScreen"};
// The name's template argument is the class itself, so a subclass that forgot its own is caught at compile
// time instead of sharing its base's pool.
#include <concepts>
#include <string_view>

namespace Navigation {

template <class T>
struct ScreenTypeName {
    std::string_view fullName;  // namespace and class, dot-separated

    constexpr std::string_view ShortName() const {
        const auto last = fullName.find_last_of(".+");
        return last == std::string_view::npos ? fullName : fullName.substr(last + 1);
    }
};

template <class T>
concept NamedScreen = requires {
    { T::TypeName } -> std::same_as<const ScreenTypeName<T>&>;
};

}  // namespace Navigation
