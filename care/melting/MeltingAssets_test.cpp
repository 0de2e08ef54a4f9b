/*
 * Loads the art description and the food configurations from the assets folder and holds them
 * against each other. For each configured food it compares the jelly and food meshes, two of the
 * configured addresses and the two textures. A food added to the configurations therefore needs a
 * look in the melting file too.
 */
#include "care/melting/MeltingAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pet/food/FoodConfigSet.h"

namespace Game::Melting {
namespace {

TEST(MeltingAssetsTest, EveryKindHasAJellyAndAFoodPairedVertexByVertexUnderItsConfiguredAddresses) {
    const std::filesystem::path dir(PET_ASSETS_DIR);
    const auto assets = MeltingAssets::Load(dir / std::string(MeltingAssets::kAssetPath));
    const auto foods = Game::Services::Food::FoodConfigSet::Load(dir / std::string(Game::Services::Food::FoodConfigSet::kAssetPath));
    const auto jelly = assets.JellyMesh();
    // Without this, two empty meshes would pass the comparisons below.
    ASSERT_GT(jelly->VertexCount(), 0);
    for (const auto& config : foods.FoodConfigs()) {
        const std::string kind(Configs::RemoteConfig::Data::Foods::ToString(config->Type()));
        const auto* look = assets.Find(config->Type());
        ASSERT_NE(look, nullptr) << kind;
        const auto food = assets.FoodMesh(*look);
        EXPECT_EQ(food->VertexCount(), jelly->VertexCount()) << kind;
        EXPECT_EQ(food->GetTriangles(), jelly->GetTriangles()) << kind;
        // Equal positions would mean that melting changes no shape.
        EXPECT_NE(food->GetVertices(), jelly->GetVertices()) << kind;
        EXPECT_EQ(config->SubstanceMesh()->Address(), "melting/meshes/" + kind + "-substance");
        EXPECT_EQ(config->FoodTexture()->Address(), "melting/textures/" + kind + "-food");
        const auto jellyTexture = MeltingAssets::JellyTexture(*look);
        const auto foodTexture = MeltingAssets::FoodTexture(*look);
        EXPECT_NE(jellyTexture->GetPixel(64, 64), foodTexture->GetPixel(64, 64)) << kind;
        EXPECT_EQ(MeltingAssets::FoodTexture(*look)->GetPixels32(), foodTexture->GetPixels32()) << "repeatable";
    }
    // Both numbers come from the settings in the JSON, so changing them there means changing them
    // here.
    EXPECT_FLOAT_EQ(assets.Settings()->ViewDistance(), 1);
    EXPECT_FLOAT_EQ(assets.Settings()->DistanceCoef(), 0.35f);
}

}  // namespace
}  // namespace Game::Melting
