#include "care/speech/SpeechScreens.h"

#include <gtest/gtest.h>

#include "care/speech/testing/RepeaterTestRig.h"
#include "engine/testing/TestApp.h"

namespace Game::Care::Speech {
namespace {

using Navigation::ScreenRequest;
using Navigation::StackScreen;

TEST(SpeechScreens, NamesTheContextScreensTheSceneRegisteredAndFindsTheMoodOne) {
    engine::testing::TestApp t;
    auto* mood = engine::GameObject::Create("Mood")->AddComponent<Testing::MoodContext>();
    auto* hygiene = engine::GameObject::Create("Hygiene")->AddComponent<Testing::HygieneContext>();
    auto* unknown = engine::GameObject::Create("Other")->AddComponent<Testing::OtherTab>();

    SpeechScreens named({{ScreenRequest<StackScreen>::For<Testing::MoodContext>(),
                          ScreenRequest<StackScreen>::For<Testing::HygieneContext>()},
                         "MoodContext"});
    EXPECT_EQ(named.ContextName(mood), "MoodContext");
    EXPECT_EQ(named.ContextName(hygiene), "HygieneContext");
    EXPECT_EQ(named.ContextName(unknown), "");
    EXPECT_EQ(named.ContextName(nullptr), "");
    EXPECT_TRUE(named.IsMoodContext(mood));
    EXPECT_FALSE(named.IsMoodContext(hygiene));
    EXPECT_FALSE(named.IsMoodContext(nullptr));

    // Until the scene names its context screens, every context (or none) counts as the mood context.
    SpeechScreens unnamed;
    EXPECT_TRUE(unnamed.IsMoodContext(hygiene));
    EXPECT_TRUE(unnamed.IsMoodContext(nullptr));
    EXPECT_EQ(unnamed.ContextName(hygiene), "");
    // The game's own screens are not these stand-ins.
    EXPECT_FALSE(unnamed.IsMainScreen(mood));
    EXPECT_FALSE(unnamed.IsPetTab(mood));
    // A screen that is not the game's main screen has neither a tab nor a tab event, so callers
    // must handle null from both.
    EXPECT_EQ(unnamed.CurrentTab(*mood), nullptr);
    EXPECT_EQ(unnamed.TabChanged(*mood), nullptr);
}

}  // namespace
}  // namespace Game::Care::Speech
