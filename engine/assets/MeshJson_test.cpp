/*
 * Feeds MeshJson short documents written in the code, one that is valid and a table of broken
 * ones, and gives TextureDecoder hand-made PNG and JPEG headers. The broken cases compare part of
 * the message, so the wording in the parser and the table must change together.
 */
#include "engine/assets/MeshJson.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/TextureDecoder.h"

namespace engine {
namespace {

TEST(MeshJsonTest, ReadsSubMeshesUvsColoursAndBlendShapesAndFillsNormals) {
    // A unit square in the plane z = 0, split into two triangles with one sub-mesh each. Normals
    // and the frame's weight are left out on purpose, so that the parser has to fill them in.
    auto mesh = MeshJson::Parse(R"({
      "name": "Plate",
      "vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0], [1, 0, 0]],
      "uv": [[0, 0], [0, 1], [1, 1], [1, 0]],
      "colors": [[1, 0, 0, 1], [1, 0, 0, 1], [1, 0, 0, 1], [1, 0, 0, 1]],
      "subMeshes": [[0, 1, 2], [0, 2, 3]],
      "blendShapes": [{"name": "Lift", "frames": [{"deltaVertices": [[0, 0, 1], [0, 0, 1], [0, 0, 0], [0, 0, 0]]}]}]
    })");
    EXPECT_EQ(mesh->GetName(), "Plate");
    EXPECT_EQ(mesh->VertexCount(), 4);
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{0, 2, 3}));
    ASSERT_EQ(mesh->GetNormals().size(), 4u);
    // The square is flat in z, so its normal can only point along z. The absolute value leaves the
    // sign, which depends on the winding, out of this check.
    EXPECT_NEAR(std::abs(mesh->GetNormals()[0].z), 1.0f, 1e-5f);
    EXPECT_EQ(mesh->GetUV()[2], Vector2(1, 1));
    EXPECT_EQ(mesh->GetBlendShapeIndex("Lift"), 0);
    EXPECT_FLOAT_EQ(mesh->GetBounds().Max().x, 1.0f);
}

TEST(MeshJsonTest, NamesWhatIsWrong) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Apart from the first two, each document is wrong in one place, so the message can be tied to
    // one check. With three vertices, for example, index 3 is the first one out of range.
    const Case cases[] = {
        {"{nope", "parse"},
        {"[1]", "must be an object"},
        {R"({"triangles": [0, 1, 2]})", "\"vertices\" is missing"},
        {R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0]]})", "neither"},
        {R"({"vertices": [[0, 0], [0, 1, 0], [1, 1, 0]], "triangles": [0, 1, 2]})", "\"vertices\"[0]"},
        {R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0]], "triangles": [0, 1, 3]})", "outside the 3 vertices"},
        {R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0]], "triangles": [0, 1]})", "triples"},
        {R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0]], "triangles": [0, 1, 2], "uv": [[0, 0]]})",
         "\"uv\" has 1 entries for 3 vertices"},
        {R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0]], "triangles": [0, 1, 2], "blendShapes": [{"name": "X"}]})",
         "has no frames"},
    };
    for (const auto& c : cases) {
        try {
            MeshJson::Parse(c.json);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(TextureDecoderTest, ReadsTheStatedSizeOfPngAndJpegHeaders) {
    // The length is given because the data contains zero bytes, at which a plain literal would
    // end. The size is big-endian: 00 00 01 00 is 256 wide and 00 00 00 80 is 128 high.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\x00\x80", 24);
    // Start of image, an APP0 segment of 4 bytes, then a baseline frame of 480 rows and 640 columns.
    const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x01\xE0\x02\x80", 17);
    // JPEG states the height before the width: 01 E0 is 480 rows and 02 80 is 640 columns. Unequal
    // sides in both headers make a swap visible.
    const auto p = TextureDecoder::PeekSize(png), j = TextureDecoder::PeekSize(jpeg);
    ASSERT_TRUE(p && j);
    EXPECT_EQ(p->width, 256);
    EXPECT_EQ(p->height, 128);
    EXPECT_EQ(j->width, 640);
    EXPECT_EQ(j->height, 480);
    EXPECT_FALSE(TextureDecoder::PeekSize("<html>"));
    // A JPEG segment length counts its own two bytes, so 1 is impossible and the size is reported
    // as unknown.
    EXPECT_FALSE(TextureDecoder::PeekSize(std::string("\xFF\xD8\xFF\xE0\x00\x01", 6)));  // a length below 2
    EXPECT_THROW(TextureDecoder::Decode(png, TextureDecoder::Limits{128, 1 << 20}), std::runtime_error);
}

}  // namespace
}  // namespace engine
