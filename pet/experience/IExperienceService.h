#pragma once

namespace Game::Services::Experience {

class IExperienceService {
public:
    virtual ~IExperienceService() = default;

    // Experience collected in the current level.
    virtual float CurrentXP() const = 0;
    // Experience the current level needs.
    virtual float TargetXP() const = 0;
    virtual int Level() const = 0;
    virtual void Bootstrap() = 0;
    // Nothing at level 0 or at the cap; a negative amount is an error.
    virtual void AddExperience(float xp) = 0;
};

}  // namespace Game::Services::Experience
