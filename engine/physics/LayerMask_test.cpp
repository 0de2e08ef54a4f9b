/*
 * Checks the built-in names, the masks built from them and the rules for renaming layers. The name
 * table is shared by the whole process, so the renaming test clears the name it added before it
 * ends.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(LayerMask, BuiltInNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("ui"), -1);  // names are case-sensitive
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask("Default", "UI"), (1 << 0) | (1 << 5));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::DefaultRaycastLayers, LayerMask::IgnoreRaycastLayer));
    // Layer 31 is the sign bit of the int mask, the edge case for the shifts.
    EXPECT_TRUE(LayerMask::Contains(LayerMask::DefaultRaycastLayers, 31));
    // Even a mask with all bits set holds no out-of-range layer, because LayerBit gives 0 for it.
    EXPECT_FALSE(LayerMask::Contains(LayerMask::AllLayers, 32));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::AllLayers, -1));
}

TEST(LayerMask, SettingNames) {
    Log::Capture log;
    ASSERT_TRUE(LayerMask::SetLayerName(30, "Balloon"));
    EXPECT_EQ(LayerMask::NameToLayer("Balloon"), 30);
    EXPECT_EQ(LayerMask::GetMask("Balloon"), static_cast<int>(1u << 30));
    EXPECT_EQ(LayerMask::GetMask("Balloon", "Nowhere"), static_cast<int>(1u << 30));
    EXPECT_EQ(log.Count("warning"), 1);  // the unknown name

    EXPECT_FALSE(LayerMask::SetLayerName(5, "Menus"));      // built in
    EXPECT_FALSE(LayerMask::SetLayerName(31, "Balloon"));   // taken by 30
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Overflow"));  // out of range
    // One warning from the mask above plus one for each of the three refusals.
    EXPECT_EQ(log.Count("warning"), 4);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");

    ASSERT_TRUE(LayerMask::SetLayerName(30, ""));
    EXPECT_EQ(LayerMask::NameToLayer("Balloon"), -1);
}

}  // namespace
}  // namespace engine
