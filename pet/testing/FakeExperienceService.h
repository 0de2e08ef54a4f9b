#pragma once
// An experience service at a fixed level that only records the gains it is given.
#include <vector>

#include "pet/experience/IExperienceService.h"

namespace Game::Economy::Testing {

class FakeExperienceService final : public Services::Experience::IExperienceService {
public:
    explicit FakeExperienceService(int level = 1) : level_(level) {}
    float CurrentXP() const override { return 0; }
    float TargetXP() const override { return 0; }
    int Level() const override { return level_; }
    void Bootstrap() override {}
    void AddExperience(float xp) override { gains.push_back(xp); }

    std::vector<float> gains;

private:
    int level_;
};

}  // namespace Game::Economy::Testing
