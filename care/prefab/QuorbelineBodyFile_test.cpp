/*
 * Damages copies of the shipped pet files in a temporary directory and checks that loading the
 * body refuses each one with a message naming the file and the reason. The fixture makes a fresh
 * copy before each test. A test then overwrites the body file either with WriteText, which leaves
 * the description's checksum as it was, or with Ship, which updates it so that the loader gets
 * past that check to later ones. Refusal runs the loader and hands back its message for the test
 * to search.
 */
#include "care/prefab/QuorbelineBodyFile.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "care/prefab/QuorbelineBody.h"

namespace Game::Care {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, not as an error, so the caller has to
// check the size.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const fs::path& path, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the loader opens the file.
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A copy of the shipped body's files, to be damaged.
class BodyFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(::testing::TempDir()) / fmt::format("{}-body-{}", ::getpid(), info->name());
        // copy_file throws when the target exists, so leftovers of an earlier run under the same
        // process id must go first.
        fs::remove_all(dir);
        for (const char* file : {"pet/Quorbeline.json", "pet/QuorbelineBody.bin", "pet/BodyKeyPoints.json",
                                 "pet/Eye.png", "pet/Blush.png", "animators/Quorbeline.json"}) {
            fs::create_directories((dir / file).parent_path());
            fs::copy_file(fs::path(PET_ASSETS_DIR) / file, dir / file);
        }
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path File() const { return dir / std::string(QuorbelineBody::kBodyFilePath); }
    fs::path Description() const { return dir / std::string(QuorbelineBody::kDescriptionPath); }
    // A new body file that the description names, as make-pet would write them together.
    void Ship(const QuorbelineBodyFile& file) {
        const std::string bytes = file.Write();
        WriteText(File(), bytes);
        auto description = nlohmann::json::parse(ReadText(Description()));
        // The checksum covers only what follows the 40-byte header and is written as 16 lower-case
        // hex digits with leading zeros: 255 becomes "00000000000000ff".
        description["bodyFile"]["checksum"] = fmt::format(
            "{:016x}", QuorbelineBodyFile::Checksum(std::string_view(bytes).substr(QuorbelineBodyFile::kHeaderSize)));
        WriteText(Description(), description.dump());
    }
    // The message of the refusal; empty (and a failure) when the body loaded.
    std::string Refusal() {
        try {
            QuorbelineBody::Load(dir);
        } catch (const std::exception& e) {
            return e.what();
        }
        ADD_FAILURE() << "a body was made";
        return {};
    }

    fs::path dir;
};

TEST_F(BodyFileTest, TheShippedFilesMakeABody) {
    const auto body = QuorbelineBody::Load(dir);
    EXPECT_EQ(body->meshes.size(), 5u);
    EXPECT_EQ(body->connections->VertexCount(), body->meshes.at("Body")->VertexCount());
}

TEST_F(BodyFileTest, ADamagedOrForeignFileIsRefusedNamingItAndWhy) {
    const std::string shipped = ReadText(File());
    ASSERT_GT(shipped.size(), QuorbelineBodyFile::kHeaderSize);
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        const char* why;
    };
    // The version sits right behind the 8-byte magic, so these four bytes replace offsets 8 to 11.
    const auto version = [](std::uint32_t v) {
        return [v](std::string& b) { std::memcpy(b.data() + QuorbelineBodyFile::kMagic.size(), &v, sizeof v); };
    };
    // Each case breaks one thing. Cutting to 20 bytes keeps the magic and three u32 fields, half
    // the header. The flipped bit lands in the payload as long as the file has at least 120 bytes.
    // The last text spells out kVersion + 1, so it changes along with kVersion.
    const Case cases[] = {
        {"empty", [](std::string& b) { b.clear(); }, "truncated"},
        {"cut inside the header", [](std::string& b) { b.resize(20); }, "truncated"},
        {"cut in half", [](std::string& b) { b.resize(b.size() / 2); }, "truncated"},
        {"one byte short", [](std::string& b) { b.pop_back(); }, "truncated"},
        {"a byte too many", [](std::string& b) { b.push_back('\0'); }, "too long"},
        {"a bit flipped", [](std::string& b) { b[b.size() / 3] ^= 0x10; }, "checksum"},
        {"another format", [](std::string& b) { b.replace(0, 4, "WXYZ"); }, "not a pet body file"},
        {"a later version", version(QuorbelineBodyFile::kVersion + 1), "format version 2"},
    };
    for (const auto& c : cases) {
        std::string bytes = shipped;
        c.damage(bytes);
        WriteText(File(), bytes);
        const std::string refusal = Refusal();
        EXPECT_NE(refusal.find("QuorbelineBody.bin"), std::string::npos) << c.name << ": " << refusal;
        EXPECT_NE(refusal.find(c.why), std::string::npos) << c.name << ": " << refusal;
    }
    fs::remove(File());
    EXPECT_NE(Refusal().find("QuorbelineBody.bin: cannot be read"), std::string::npos);
}

TEST_F(BodyFileTest, AWholeFileFromAnotherRunIsRefused) {
    auto file = QuorbelineBodyFile::Read(File());
    // Sound in itself, but not the file this description was written with.
    file.meshes.at("Eye")->SetName("Another eye");
    // Write computes a new checksum for the renamed mesh, so the file passes its own check and
    // only disagrees with the description.
    WriteText(File(), file.Write());
    EXPECT_NE(Refusal().find("different runs of make-pet"), std::string::npos);

    // Named by the description, yet baked for a mesh of another size.
    file = QuorbelineBodyFile::Read(fs::path(PET_ASSETS_DIR) / std::string(QuorbelineBody::kBodyFilePath));
    // The bake shrinks to one vertex with one chunk of slots and one joined list. Its lists still
    // agree with each other, so only the comparison with the body mesh can fail.
    auto& bake = *file.connections;
    bake.verticesStaticity.resize(1);
    bake.data.resize(static_cast<std::size_t>(bake.chunkSize));
    bake.joinedVertices = {JoinedVertices{}};
    for (auto& slot : bake.data) slot.isSetted = 0;
    Ship(file);
    EXPECT_NE(Refusal().find("the bake is for another body mesh"), std::string::npos);

    // A key point beyond the body's vertices.
    file = QuorbelineBodyFile::Read(fs::path(PET_ASSETS_DIR) / std::string(QuorbelineBody::kBodyFilePath));
    // The bake no longer fits these 100 vertices either, so the expected message relies on key
    // points being checked before the bake.
    auto& body = *file.meshes.at("Body");
    std::vector<engine::Vector3> fewer(body.GetVertices().begin(), body.GetVertices().begin() + 100);
    body.Clear();
    body.SetVertices(std::move(fewer));
    Ship(file);
    EXPECT_NE(Refusal().find("keyPoints: vertex out of range"), std::string::npos);
}

}  // namespace
}  // namespace Game::Care
