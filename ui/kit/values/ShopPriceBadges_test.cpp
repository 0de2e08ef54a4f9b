/*
 * Builds real badges on a canvas and reduces what is visible to one short string, which the tests
 * compare for fixed counts and for a count that changes between frames. Each check after a frame
 * covers the data binding; the ones straight after SetShopPrice cover the direct path.
 */
#include "ui/kit/values/ShopPriceBadges.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace Services::Offers {
namespace {

using Price = ShopPriceBadges::ShopPrice;

// What the badges show: "count N", "coins N", "ad" or "nothing".
std::string Shown(ShopPriceBadges* badges) {
    // The paths depend on the object names that Create gives. Parts are appended one after
    // another, so two badges visible at once give a string such as "count 3coins 50" that matches
    // no expected value.
    engine::Transform* root = badges->GetGameObject()->GetTransform();
    auto* countText = root->Find("Counter/Count")->GetGameObject()->GetComponent<engine::Text>();
    auto* coins = root->Find("CoinsPrice");
    auto* ad = root->Find("AdsIcon");
    std::string shown;
    // The counter switches its components while the price plates switch whole objects, hence the
    // two kinds of check.
    if (countText->IsEnabled()) shown += "count " + countText->GetText();
    if (coins->GetGameObject()->ActiveSelf())
        shown += "coins " + coins->Find("Amount")->GetGameObject()->GetComponent<engine::Text>()->GetText();
    if (ad->GetGameObject()->ActiveSelf()) shown += "ad";
    return shown.empty() ? "nothing" : shown;
}

TEST(ShopPriceBadgesTest, TheOwnedCountElseThePrice) {
    struct Case {
        Price price;
        int owned;
        const char* shown;
    };
    engine::testing::TestApp app;
    engine::Transform* canvas = engine::UiFactory::CreateCanvas("Canvas")->GetTransform();
    // Any owned count hides either kind of price, and a negative count behaves like none.
    for (const Case& c : {Case{{Price::Type::Coins, 50}, 3, "count 3"}, Case{{Price::Type::Ads, 1}, 1, "count 1"},
                          Case{{Price::Type::Coins, 50}, 0, "coins 50"}, Case{{Price::Type::Ads, 1}, 0, "ad"},
                          Case{{Price::Type::Coins, 120}, -2, "coins 120"}}) {
        SCOPED_TRACE(c.shown);
        ShopPriceBadges* badges = ShopPriceBadges::Create("Badges", canvas);
        // Holds its own copy of the number, since the badges of earlier cases stay on the canvas
        // and can still call their getters.
        badges->SetShopPrice(c.price, [owned = c.owned] { return owned; });
        EXPECT_EQ(Shown(badges), c.shown);
        // Frames with an unchanged count must leave the display as it was.
        app.Frames(2);
        EXPECT_EQ(Shown(badges), c.shown);
    }
}

TEST(ShopPriceBadgesTest, TheBadgesFollowTheCount) {
    engine::testing::TestApp app;
    ShopPriceBadges* badges =
        ShopPriceBadges::Create("Badges", engine::UiFactory::CreateCanvas("Canvas")->GetTransform());
    EXPECT_EQ(Shown(badges), "coins 0") << "no price set yet";
    int owned = 2;
    // Captured by reference so that later changes to owned reach the binding without another
    // SetShopPrice.
    badges->SetShopPrice({Price::Type::Ads, 1}, [&owned] { return owned; });
    EXPECT_EQ(Shown(badges), "count 2");
    // The first 0 arrives before any frame has run with the 2 on show, so it checks the comparison
    // against the shown count; the second checks the way back from a count the binding did read.
    for (auto [count, shown] : {std::pair{0, "ad"}, std::pair{5, "count 5"}, std::pair{0, "ad"}}) {
        owned = count;
        app.Frames(1);
        EXPECT_EQ(Shown(badges), shown);
        EXPECT_EQ(badges->CurrentCount(), count);
    }
}

}  // namespace
}  // namespace Services::Offers
