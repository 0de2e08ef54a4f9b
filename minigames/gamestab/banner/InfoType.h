#pragma once

namespace Game::MiniGames {

// What the games tab banner points to.
enum class InfoType : int { Property = 0, Game = 1 };

}  // namespace Game::MiniGames
