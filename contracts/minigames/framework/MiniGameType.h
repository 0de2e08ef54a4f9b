#pragma once

namespace Game::Services::MiniGames {

// The mini-games. An enumerator's name is also its game's scene name and is stored as a map key, so a
// shipped name never changes. Values 5 to 12 are the teaser entries, named when their tiles exist.
enum class MiniGameType : int {
    MusicAndDance = 0,
    DuzevIdarav = 1,
    Plank = 2,
    ZuvurOvezu = 3,
    ZuzazuZoziz = 4,
    RunPommi = 13,
    Snake = 14,
};

}  // namespace Game::Services::MiniGames
