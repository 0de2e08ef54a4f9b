#include "pet/experience/ExperienceService.h"

#include <stdexcept>

namespace Game::Services::Experience {

void ExperienceService::AddExperience(float xp) {
    if (Level() == 0) return;
    if (xp < 0) throw std::out_of_range("AddExperience: a negative amount of experience");
}

}  // namespace Game::Services::Experience
