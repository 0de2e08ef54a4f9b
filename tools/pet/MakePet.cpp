// Writes the pet's generated body and animator graph under the assets folder given:
//   make-pet assets
// assets/pet/Quorbeline.json (bones, face parts, key points, materials), QuorbelineBody.bin (the meshes and
// the soft body's baked connections), BodyKeyPoints.json (the key points' blend frames), Eye.png and
// Blush.png; assets/animators/Quorbeline.json and Dancer.json; the snake game's SnakeSegment.json and
// SnakeBox.json.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BodyGenerator.h"
#include "care/prefab/QuorbelineBody.h"

namespace {

bool Write(const std::filesystem::path& path, const nlohmann::json& j) {
    std::ofstream out(path, std::ios::binary);
    out << j.dump(0) << "\n";
    return static_cast<bool>(out);
}

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pet <assets folder>\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    std::filesystem::create_directories(assets / "pet");
    std::filesystem::create_directories(assets / "animators");
    const PetTools::GeneratedBody body = PetTools::GenerateBody();
    const PetTools::ShippedBody shipped = PetTools::Ship(body);
    bool ok = Write(assets / "pet" / "Quorbeline.json", shipped.description) &&
              WriteBytes(assets / std::string(Game::Care::QuorbelineBody::kBodyFilePath), shipped.bodyFile) &&
              Write(assets / "pet" / "BodyKeyPoints.json", body.keyPoints->ToJson()) &&
              body.eyeTexture->SavePNG((assets / "pet" / "Eye.png").string()) &&
              body.blushTexture->SavePNG((assets / "pet" / "Blush.png").string()) &&
              Write(assets / "animators" / "Quorbeline.json", PetTools::GenerateAnimatorGraph()) &&
              Write(assets / "animators" / "SnakeSegment.json", PetTools::GenerateSnakeSegmentGraph()) &&
              Write(assets / "animators" / "SnakeBox.json", PetTools::GenerateSnakeBoxGraph()) &&
              Write(assets / "animators" / "Dancer.json", PetTools::GenerateDancerGraph());
    if (!ok) {
        std::fprintf(stderr, "make-pet: could not write into %s\n", assets.string().c_str());
        return 1;
    }
    return 0;
}
