/*
 * Parses a JSON file and turns checked pieces of it into vectors and materials; the two readers
 * throw without a path, which Load adds when it catches.
 */
#include "pet/art/PropArtFile.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "pet/art/PropMaterial.h"

namespace Game::Art {

nlohmann::json PropArtFile::Parse(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + " cannot be read");
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        // Load calls this before its own try block, so the path has to be put in front of the
        // parser's message here.
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

engine::Vector3 PropArtFile::ReadVector(const nlohmann::json& j, const char* what) {
    if (!j.is_array() || j.size() != 3) throw std::runtime_error(std::string(what) + " needs three numbers");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

std::vector<std::shared_ptr<engine::Material>> PropArtFile::ReadMaterials(const nlohmann::json& j, int count) {
    if (!j.is_array() || static_cast<int>(j.size()) != count)
        throw std::runtime_error("\"materials\" needs " + std::to_string(count) + " entries");
    std::vector<std::shared_ptr<engine::Material>> materials;
    // One bad entry throws out of the loop, so the caller gets all `count` materials or none.
    for (const auto& m : j) materials.push_back(PropMaterial::Read(m));
    return materials;
}

}  // namespace Game::Art
