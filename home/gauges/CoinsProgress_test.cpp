/*
 * Checks the coin gauge by calling its two update methods directly and letting simulated time run
 * the tweens. With no manager bound the target is 0, so the fill stays empty while label, picture
 * and coin pulse can still be observed.
 */
#include "home/gauges/CoinsProgress.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tweens.h"
#include "home/gauges/CoinsProgressPrefab.h"

namespace UI::Scenes::Quorbeline::Components::CoinsProgress {
namespace {

// The bar as the mood scene builds it, with three pictures of its own; no coin rules behind it.
class CoinsProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = CoinsProgressPrefab::Create();
        root = view->GetTransform();
        bar = Find<engine::Image>("Bar/BarFill");
        coin = Find<engine::Image>("Coin");
        label = Find<engine::Text>("Multiplier");
        for (int i = 0; i < 3; ++i) pictures.push_back(std::make_shared<engine::Sprite>());
        // Replaces the parts set by the prefab, whose pictures are all one shared sprite; three
        // distinct sprites make the chosen index visible.
        view->SetParts(coin, label, bar, 1.0f, pictures);
        app.Frame();
    }
    template <class T>
    T* Find(const char* path) const {
        return root->Find(path)->GetGameObject()->GetComponent<T>();
    }

    engine::testing::TestApp app;
    CoinsProgress* view = nullptr;
    engine::Transform* root = nullptr;
    engine::Image* bar = nullptr;
    engine::Image* coin = nullptr;
    engine::Text* label = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
};

TEST_F(CoinsProgressTest, TheMultiplierShowsItsLabelAndPictureAndThePastTheListTheLast) {
    struct Case {
        int multiplier;
        bool label;
        const char* text;
        std::size_t picture;
    };
    // The order matters: 1 follows 3, so it has to hide a label that was showing. With three
    // pictures, 9 is clamped to index 2 and 0 to index 0.
    for (const Case& c : {Case{3, true, "X3", 2}, Case{1, false, nullptr, 0}, Case{9, true, "X9", 2},
                          Case{0, true, "X0", 0}}) {
        SCOPED_TRACE(c.multiplier);
        view->UpdateMultiplier(c.multiplier);
        // Outlasts the whole pulse, 0.1 s up and 0.2 s back.
        app.Seconds(0.4);
        EXPECT_EQ(label->GetGameObject()->ActiveSelf(), c.label);
        // At multiplier 1 the label is hidden without its text being rewritten, so there is no
        // text to compare.
        if (c.text) {
            EXPECT_EQ(label->GetText(), c.text);
        }
        EXPECT_EQ(bar->GetSprite(), pictures[c.picture]);
        EXPECT_NEAR(label->GetTransform()->GetLocalScale().x, 1.0f, 1e-4f) << "the pulse is over";
    }
}

TEST_F(CoinsProgressTest, OnlyARiseMakesTheCoinPulseAndWithoutATargetTheBarStaysEmpty) {
    view->UpdateProgress(10);
    // Kill returns how many tweens it stopped. It also clears the pulse, so the next count starts
    // from none.
    EXPECT_EQ(engine::Tweens::Kill(coin->GetTransform()), 1) << "a rise";
    view->UpdateProgress(4);
    EXPECT_EQ(engine::Tweens::Kill(coin->GetTransform()), 0) << "a drain or a payout";
    app.Seconds(0.3);
    // With a target of 0 the fill is 0 whatever the progress, here 10 and then 4.
    EXPECT_EQ(bar->GetFillAmount(), 0) << "no target to fill towards";
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Components::CoinsProgress
