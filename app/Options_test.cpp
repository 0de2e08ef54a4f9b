/*
 * Checks ParseOptions in two passes: a table of command lines that says whether each is accepted
 * and what its error must mention, then single calls that look at the parsed fields. Paths such as
 * /tmp/x are only parsed, so no file or directory has to exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Options.h"

namespace app {
namespace {

TEST(OptionsTest, ParsesKnownFlagsAndRejectsTheRest) {
    // errorPart is a piece of the expected message and is looked at only when ok is false.
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string errorPart;
    };
    // Some rows come in pairs around a limit: 18446744073709551615 is the largest 64-bit seed, and
    // one more overflows. --frames 0 with --screenshot appears in both orders, because that rule
    // must hold whichever flag comes first. Each row needs at least one word, since the loop
    // prints args[0] on failure.
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "120"}, true, ""},
        {{"--data-dir", "/tmp/x", "--scene", "render-demo"}, true, ""},
        {{"--screenshot", "out.png", "--frames", "60"}, true, ""},
        {{"--screenshot"}, false, "needs a value"},
        {{"--frames"}, false, "needs a value"},
        {{"--frames", "-3"}, false, "whole number"},
        {{"--frames", "12x"}, false, "whole number"},
        {{"--fullscreen"}, false, "unknown option \"--fullscreen\""},
        {{"--help"}, true, ""},
        {{"--data-dir", ""}, false, "--data-dir needs a directory, not an empty name"},
        {{"--scene", ""}, false, "needs a scene name"},
        {{"--open", ""}, false, "--open needs a name"},
        {{"--input", ""}, false, "--input needs a file"},
        {{"--screenshot", "x.png", "--frames", "0"}, false, "at least one frame"},
        {{"--frames", "0", "--screenshot", "x.png"}, false, "at least one frame"},
        {{"--headless", "--frames", "0"}, true, ""},
        {{"--open", "loader", "--scene", "ui-demo"}, false, "--open opens part of the game"},
        {{"--open", "help", "--scene", "ui-demo"}, true, ""},
        {{"--seed", "0"}, true, ""},
        {{"--seed", "18446744073709551615"}, true, ""},
        {{"--seed"}, false, "--seed needs a value"},
        {{"--seed", "-1"}, false, "--seed needs a whole number"},
        {{"--seed", "7e"}, false, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, false, "--seed needs a whole number"},
        {{"--screenshot", "x.png", "--shot", "30:a.png", "--shot", "60:b.png"}, true, ""},
        {{"--shot", "30:a.png"}, false, "which --screenshot sets up"},
        {{"--screenshot", "x.png", "--shot", "a.png"}, false, "N:FILE"},
        {{"--screenshot", "x.png", "--shot", "30:"}, false, "N:FILE"},
        {{"--screenshot", "x.png", "--shot", "0:a.png"}, false, "N:FILE"},
        {{"--screenshot", "x.png", "--shot", "3x:a.png"}, false, "N:FILE"},
    };
    for (const auto& c : cases) {
        // A fresh string for each row, so a message from an earlier row cannot satisfy this one.
        std::string error;
        auto o = ParseOptions(c.args, error);
        EXPECT_EQ(o.has_value(), c.ok) << c.args[0];
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
    std::string error;
    auto o = ParseOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/d"}, error);
    // Stops the test here on failure, as the lines below dereference o.
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    // The default path depends on the environment of the test run, so only its being non-empty is
    // checked.
    EXPECT_FALSE(ParseOptions({}, error)->dataDir.empty()) << "a default data directory is always chosen";
    // Comparing with a filled optional fails both for a wrong number and for a seed that was never
    // set.
    EXPECT_EQ(ParseOptions({"--seed", "42"}, error)->seed, std::optional<std::uint64_t>(42));
    EXPECT_EQ(ParseOptions({}, error)->seed, std::nullopt) << "without the flag the run seeds itself";
    const auto shots = ParseOptions({"--screenshot", "x.png", "--shot", "30:/tmp/a:b.png"}, error);
    ASSERT_TRUE(shots);
    ASSERT_EQ(shots->shots.size(), 1u);
    EXPECT_EQ(shots->shots[0].frame, 30);
    EXPECT_EQ(shots->shots[0].file, "/tmp/a:b.png") << "the file may hold a colon itself";
}

}  // namespace
}  // namespace app
