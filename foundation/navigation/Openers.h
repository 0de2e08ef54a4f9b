#pragma once
// Named ways into the game for developers and screenshots: `pet --open NAME` runs the opener
// registered under NAME once the main game state has been applied, then the game keeps running.
// The code that owns a screen, tab, modal or context registers its opener next to it, from a static
// initialiser in any .cpp of its library (the pet binary links every object of the game's libraries):
//
//   engine::Task<> OpenFridge(engine::Container& project) { ... co_return; }
//   const Navigation::Openers::Registration fridgeOpener{"fridge", "the fridge over the home scene",
//                                                        &OpenFridge};
//
// The container is the project's (through the entry point's child), so every project service and the
// root navigators resolve from it. A failing opener is logged; the game goes on.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"

namespace Navigation {

class Openers {
public:
    using Opener = std::function<engine::Task<>(engine::Container&)>;
    struct Entry {
        std::string name;
        std::string description;  // one line for `--open help`
        Opener open;
    };
    // Registers at static initialisation.
    struct Registration {
        Registration(std::string name, std::string description, Opener open);
    };

    // A name registered twice keeps the first opener and logs an error.
    static void Register(std::string name, std::string description, Opener open);
    static void Unregister(std::string_view name);
    static const Entry* Find(std::string_view name);
    // Sorted by name.
    static std::vector<const Entry*> All();
    // "  name  description" lines, for the help and for refusing an unknown name.
    static std::string Listing();

    // The frame the start-up opener ran in, for touch scripts that count from it; none before it ran.
    static void SetOpenedFrame(int frame);
    static std::optional<int> OpenedFrame();
};

}  // namespace Navigation
