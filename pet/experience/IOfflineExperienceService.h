#pragma once

namespace Game::Services::Experience {

// What the time away is worth, worked out once per launch.
class IOfflineExperienceService {
public:
    virtual ~IOfflineExperienceService() = default;

    virtual float OfflineXP() const = 0;
    virtual void Bootstrap() = 0;
};

}  // namespace Game::Services::Experience
