/*
 * Checks the pool and the blink on a real board: which bubble a spawn hands out, what state a
 * reused one comes back in, and how often an idle one blinks. The refs kept after Return are
 * compared with later spawns to tell reuse from a new bubble.
 */
#include "minigames/bubbles/LevelItem.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/bubbles/testing/BubbleTestBoard.h"

namespace Game::MiniGames::ZuzazuZoziz {
namespace {

using Testing::BubbleTestBoard;

TEST(BubblePoolTest, ASpawnReusesAnIdleBubbleOfItsColourOrMakesOne) {
    BubbleTestBoard board;
    auto red = board.pool->SpawnOf(BubbleType::Red);
    auto blue = board.pool->SpawnOf(BubbleType::Blue);
    board.pool->Return(red);
    board.pool->Return(blue);
    // With both colours idle, a spawn that ignored the colour could hand out the Blue here.
    EXPECT_EQ(board.pool->SpawnOf(BubbleType::Red).Get(), red.Get()) << "an idle Blue and an idle Red: the Red";
    auto second = board.pool->SpawnOf(BubbleType::Red);
    EXPECT_NE(second.Get(), red.Get()) << "only an idle Blue: a new Red";
    EXPECT_EQ(second->Type, BubbleType::Red);
    EXPECT_FALSE(board.pool->IsInUse(blue)) << "the Blue stays idle";
    EXPECT_EQ(board.pool->Count(), 3u);
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
    const float width = second->Sprite()->GetSprite()->Size().x * second->GetTransform()->GetLossyScale().x;
    EXPECT_NEAR(width, 1.02f * board.layout->GetCellSize().x, 1e-4f) << "2 % wider than a cell";
}

TEST(BubblePoolTest, AHiddenBubbleComesBackWithoutHighlightsAndWithItsOwnPicture) {
    BubbleTestBoard board;
    auto item = board.pool->SpawnOf(BubbleType::Green);
    const auto original = item->Sprite()->GetSprite();
    item->SetHighlightActive(LevelItem::HighlightType::White, true);
    item->SetHighlightActive(LevelItem::HighlightType::Yellow, true);
    EXPECT_TRUE(item->IsHighlightActive(LevelItem::HighlightType::Yellow));
    item->Sprite()->SetSprite(board.art->Shine());
    board.pool->Return(item);
    auto again = board.pool->SpawnOf(BubbleType::Green);
    // Must be the same object, because a newly made bubble would pass the checks below without any
    // reset having happened.
    ASSERT_EQ(again.Get(), item.Get());
    EXPECT_FALSE(again->IsHighlightActive(LevelItem::HighlightType::White));
    EXPECT_FALSE(again->IsHighlightActive(LevelItem::HighlightType::Yellow));
    EXPECT_EQ(again->Sprite()->GetSprite(), original);
}

TEST(BubblePoolTest, ABubbleGetsABlinkChanceEveryFiveSecondsAndTakesAboutHalf) {
    BubbleTestBoard board;
    engine::Random::Shared().Seed(7);
    auto item = board.pool->SpawnOf(BubbleType::Pink);
    auto* blink = item->GetComponent<BubbleItemBlinkAnimation>();
    ASSERT_NE(blink, nullptr);
    board.app.Seconds(4.9);
    EXPECT_EQ(blink->Blinks(), 0) << "no chance before 5 s";
    // Brings the total to 1000.05 s, room for about 200 chances. At one in two the mean is 100
    // with a deviation of about 7, so 70 to 130 is wide, and the fixed seed makes the count
    // repeatable.
    board.app.Seconds(200 * 5.0 - 4.9 + 0.05);
    EXPECT_GT(blink->Blinks(), 70);
    EXPECT_LT(blink->Blinks(), 130) << "about half of 200 chances";
}

}  // namespace
}  // namespace Game::MiniGames::ZuzazuZoziz
