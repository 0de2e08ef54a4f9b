#pragma once
// The looks of the end of a run: the continue offer for the modals queue and the reward screen for the
// root stack. The composition root adds both to the root templates.
#include <vector>

#include "foundation/navigation/ScreenTemplate.h"

namespace Game::MiniGames::End {

std::vector<Navigation::ScreenTemplate> MiniGameEndModalTemplates();
std::vector<Navigation::ScreenTemplate> MiniGameEndScreenTemplates();

}  // namespace Game::MiniGames::End
