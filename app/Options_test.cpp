#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Options.h"

namespace app {
namespace {

TEST(OptionsTest, ParsesKnownFlagsAndRejectsTheRest) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "120"}, true, ""},
        {{"--data-dir", "/tmp/x", "--scene", "render-demo"}, true, ""},
        {{"--screenshot", "out.png", "--frames", "60"}, true, ""},
        {{"--screenshot"}, false, "needs a value"},
        {{"--frames"}, false, "needs a value"},
        {{"--frames", "-3"}, false, "whole number"},
        {{"--frames", "12x"}, false, "whole number"},
        {{"--fullscreen"}, false, "unknown option \"--fullscreen\""},
    };
    for (const auto& c : cases) {
        std::string error;
        auto o = ParseOptions(c.args, error);
        EXPECT_EQ(o.has_value(), c.ok) << c.args[0];
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
    std::string error;
    auto o = ParseOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/d"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_FALSE(ParseOptions({}, error)->dataDir.empty()) << "a default data directory is always chosen";
}

TEST(PetBinaryTest, HeadlessRunExitsCleanlyAndBadFlagsFail) {
    const std::string pet = PET_PET_BINARY;
    const std::string dir = ::testing::TempDir() + "pet-binary-test";
    EXPECT_EQ(std::system((pet + " --headless --frames 120 --data-dir " + dir + " 2>/dev/null").c_str()), 0);
    EXPECT_NE(std::system((pet + " --nope 2>/dev/null").c_str()), 0);
}

}  // namespace
}  // namespace app
