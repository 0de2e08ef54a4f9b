#pragma once
// The slicing game's parts as a test fixture (see SlicingRig).
#include <gtest/gtest.h>

#include "minigames/slicing/testing/SlicingRig.h"

namespace Game::MiniGames::ZuvurOvezu::Testing {

class SlicingPartsBed : public ::testing::Test, public SlicingRig {
protected:
    void SetUp() override { Prepare(); }
    void TearDown() override { Finish(); }
};

}  // namespace Game::MiniGames::ZuvurOvezu::Testing
