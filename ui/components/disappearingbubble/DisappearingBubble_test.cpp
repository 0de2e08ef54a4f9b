/*
 * Checks which word plays, how often it is mirrored and when it stops. Build sets the burst and
 * the words playing before it attaches the component, so silence afterwards shows that Setup
 * stopped them. Tests then call Show, advance time through the test app and read Playing, which
 * lists the indices of the words in play.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestApp.h"
#include "ui/components/disappearingbubble/DisappearingBubble.h"

namespace UI::Components::DisappearingBubble {
namespace {

class DisappearingBubbleTest : public ::testing::Test {
protected:
    engine::ParticleSystem* Word(engine::Transform* parent) {
        auto* word = engine::GameObject::Create("Word", parent)->AddComponent<engine::ParticleSystem>();
        // Must be the word's first child, because mirroring is applied to child 0 and Mirror reads
        // it from there.
        engine::GameObject::Create("Sparkles", word->GetTransform())->AddComponent<engine::ParticleSystem>();
        words.push_back(word);
        return word;
    }
    float Mirror(engine::ParticleSystem* word) const {
        return word->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::ParticleSystem>()->Main()
            .flipRotation;
    }
    void Build(const std::vector<BubbleText>& texts, int delay = 500) {
        engine::GameObject* go = engine::GameObject::Create("Praise");
        effect = engine::GameObject::Create("Burst", go->GetTransform())->AddComponent<engine::ParticleSystem>();
        std::vector<Bubble> bubbles;
        for (BubbleText text : texts) bubbles.push_back({Word(go->GetTransform()), text});
        for (engine::ParticleSystem* w : words) w->Play();
        effect->Play();
        bubble = go->AddComponent<DisappearingBubble>();
        bubble->Setup(bubbles, effect, delay);
        // Awake seeds the same generator from the shared random source, so the fixed seed has to
        // come after it. It makes the random counts below repeatable.
        bubble->Seed(42);
    }
    std::vector<int> Playing() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < words.size(); ++i)
            if (words[i]->IsPlaying()) out.push_back(static_cast<int>(i));
        return out;
    }

    engine::testing::TestApp t;
    engine::Log::Capture log;
    engine::ParticleSystem* effect = nullptr;
    std::vector<engine::ParticleSystem*> words;
    DisappearingBubble* bubble = nullptr;
};

TEST_F(DisappearingBubbleTest, RandomShowsPickEachBubbleEvenlyAndMirrorHalf) {
    Build({BubbleText::Cool, BubbleText::Okay, BubbleText::Perfect});
    EXPECT_TRUE(Playing().empty()) << "everything is stopped at creation";
    EXPECT_FALSE(effect->IsPlaying());
    constexpr int kShows = 3000;
    std::array<int, 3> picked{};
    int mirrored = 0;
    for (int i = 0; i < kShows; ++i) {
        bubble->Show();
        const std::vector<int> playing = Playing();
        ASSERT_EQ(playing.size(), 1u);
        ++picked[static_cast<std::size_t>(playing[0])];
        mirrored += Mirror(words[static_cast<std::size_t>(playing[0])]) == 1.0f;
        EXPECT_TRUE(effect->IsPlaying());
        // No time passes in this loop, so no delay ends. Without stopping the words by hand, a
        // later round would find two of them playing.
        for (engine::ParticleSystem* w : words) w->Stop();
    }
    // 3000 shows should give about 1000 per word and 1500 mirrored. The standard deviations are
    // near 26 and 27, so the margins of 120 and 150 are more than four times the expected spread.
    for (int count : picked) EXPECT_NEAR(count, kShows / 3, 120);
    EXPECT_NEAR(mirrored, kShows / 2, 150);
}

TEST_F(DisappearingBubbleTest, ChosenTextTakesTheFirstEntryAndAMissingOneShowsNothing) {
    Build({BubbleText::Cool, BubbleText::Perfect, BubbleText::Perfect});
    for (int i = 0; i < 50; ++i) {
        bubble->Show(BubbleText::Perfect);
        EXPECT_EQ(Playing(), std::vector<int>{1});
        words[1]->Stop();
    }
    // The burst is still playing from the loop above; it is stopped so that the check below can
    // tell whether the missing text started it again.
    effect->Stop();
    bubble->Show(BubbleText::Okay);
    EXPECT_TRUE(Playing().empty());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(log.Count("warning"), 1) << log.All();
}

TEST_F(DisappearingBubbleTest, AnEmptyListShowsNothing) {
    Build({});
    bubble->Show();
    t.Frame();
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

TEST_F(DisappearingBubbleTest, OverlappingShowsEachStopTheirOwnPairWhenTheirDelayEnds) {
    Build({BubbleText::Cool, BubbleText::Okay}, 500);
    t.Frame();
    bubble->Show(BubbleText::Cool);
    // The first show ends at 0.5 s and the second, begun at 0.3 s, at 0.8 s. The checks fall at
    // 0.3 s with both words, at 0.55 s with the second alone and at 0.85 s with none.
    t.Seconds(0.3);
    bubble->Show(BubbleText::Okay);
    EXPECT_EQ(Playing(), (std::vector<int>{0, 1})) << "the second plays at once";
    t.Seconds(0.25);
    EXPECT_EQ(Playing(), std::vector<int>{1});
    EXPECT_FALSE(effect->IsPlaying()) << "the first show stopped the shared burst";
    t.Seconds(0.3);
    EXPECT_TRUE(Playing().empty());
}

}  // namespace
}  // namespace UI::Components::DisappearingBubble
