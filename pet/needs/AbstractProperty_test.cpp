/*
 * Checks how a need's level behaves through MoodProperty, then how HygieneProperty follows
 * WashingProperty. Most tests change a level and compare the value, the recorded notifications and
 * the captured log lines. The JSON cases cover both directions: what a property writes and what it
 * accepts back.
 */
#include "pet/needs/AbstractProperty.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/WashingProperty.h"

namespace Game::Properties {
namespace {

using Changes = std::vector<std::pair<float, float>>;

// Appends each change as (new value, previous value). The listener holds a reference to the
// vector, so the vector must still exist whenever the level can change.
Utils::Observable::ValueChangeListener<float> Recorder(Changes& changes) {
    return Utils::Observable::ValueChangeListener<float>(
        [&changes](float next, float previous) { changes.emplace_back(next, previous); });
}

// An update counts as real only if the clamped result differs from the old level: 0.8 + 0.7 is cut
// to 1.0 and notifies, while 1.0 + 2.0 is cut to the 1.0 it already had.
TEST(AbstractPropertyTest, UpdatesClampToTheRangeAndNotifyOnlyRealChanges) {
    struct Case {
        const char* name;
        float start;
        float diff;
        float expected;
        bool notified;
    };
    const std::vector<Case> cases = {
        {"drain within range", 0.5f, -0.2f, 0.3f, true},
        {"drain past empty stops at exactly 0", 0.1f, -0.5f, 0.0f, true},
        {"held at 0 by a drain is silent", 0.0f, -0.1f, 0.0f, false},
        {"rise past full stops at exactly 1", 0.8f, 0.7f, 1.0f, true},
        {"held at 1 by a rise is silent", 1.0f, 2.0f, 1.0f, false},
        {"an infinite drain empties", 0.5f, -INFINITY, 0.0f, true},
    };
    for (const auto& c : cases) {
        MoodProperty mood(c.start);
        Changes changes;
        // Registered after construction, so the starting level is not among the recorded changes.
        mood.Level().AddOnChangeListener(Recorder(changes));
        mood.UpdateLevelValue(c.diff);
        EXPECT_FLOAT_EQ(mood.Level().Value(), c.expected) << c.name;
        EXPECT_EQ(changes.size(), c.notified ? 1u : 0u) << c.name;
        // The size check comes first because EXPECT_EQ does not stop the test, and indexing an
        // empty vector would be undefined.
        if (c.notified && !changes.empty()) {
            EXPECT_FLOAT_EQ(changes[0].second, c.start) << c.name;
        }
    }
}

TEST(AbstractPropertyTest, ANotANumberChangeIsRefusedWithAnError) {
    // The capture has to exist before the update, or the error would go unseen.
    engine::Log::Capture log;
    MoodProperty mood(0.4f);
    mood.UpdateLevelValue(std::nanf(""));
    EXPECT_FLOAT_EQ(mood.Level().Value(), 0.4f);
    EXPECT_EQ(log.Count("error"), 1);
}

TEST(AbstractPropertyTest, ProgressAndTextFollowTheLevel) {
    MoodProperty mood(0.25f);
    EXPECT_FLOAT_EQ(mood.Progress(), 0.25f);
    EXPECT_EQ(mood.Min(), 0.0f);
    EXPECT_EQ(mood.Max(), 1.0f);
    EXPECT_EQ(mood.ToString(), "MoodProperty: 0.25");
}

TEST(AbstractPropertyTest, TheStoredFormKeepsOnlyTheLevel) {
    MoodProperty mood(0.75f);
    const nlohmann::json json = static_cast<const AbstractProperty&>(mood);
    // 0.75 has an exact binary form, so the stored float equals the parsed number without a
    // tolerance.
    EXPECT_EQ(json, nlohmann::json::parse(R"({"level":{"Value":0.75},"Min":0.0,"Max":1.0})"));

    struct Case {
        const char* text;
        float expected;
    };
    const std::vector<Case> cases = {
        {R"({"level":{"Value":0.3},"Min":0.5,"Max":0.6})", 0.3f},  // stored bounds are not read back
        {R"({"level":{"Value":4.0}})", 1.0f},                      // an edited save stays in range
        {R"({"level":0.3})", 0.0f},
        {R"({})", 0.0f},
    };
    for (const auto& c : cases) {
        MoodProperty loaded;
        nlohmann::json::parse(c.text).get_to(loaded);
        EXPECT_FLOAT_EQ(loaded.Level().Value(), c.expected) << c.text;
        EXPECT_EQ(loaded.Max(), 1.0f) << c.text;
    }
}

TEST(HygienePropertyTest, FollowsWashingAndCannotBeChangedItself) {
    auto washing = std::make_shared<WashingProperty>(0.4f);
    Changes changes;
    {
        HygieneProperty hygiene(washing);
        EXPECT_FLOAT_EQ(hygiene.Level().Value(), 0.4f);
        hygiene.Level().AddOnChangeListener(Recorder(changes));

        washing->UpdateLevelValue(0.5f);
        washing->UpdateLevelValue(-0.2f);
        EXPECT_FLOAT_EQ(hygiene.Level().Value(), 0.7f);
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_FLOAT_EQ(changes[0].first, 0.9f);

        engine::Log::Capture log;
        hygiene.UpdateLevelValue(-0.5f);
        EXPECT_TRUE(log.Contains("Trying to update combined property"));
        EXPECT_FLOAT_EQ(hygiene.Level().Value(), 0.7f);
        // The refused change must not leak through to the part either.
        EXPECT_FLOAT_EQ(washing->Level().Value(), 0.7f);
    }
    // A destroyed hygiene no longer listens to washing.
    washing->UpdateLevelValue(-0.5f);
    // Washing really moved, from 0.7 to 0.2, so the count does not stay at 2 merely because the
    // update was silent.
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
}  // namespace Game::Properties
