#pragma once
// A prop's art data file: read and parsed, with every fault, the file's own or its reader's, named after
// the file; and the small pieces such files share.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector3.h"
#include "engine/render/Material.h"

namespace Game::Art {

class PropArtFile {
public:
    // fromJson builds the art from the parsed document. Throws std::runtime_error "PATH: what".
    template <class FromJson>
    static auto Load(const std::filesystem::path& path, FromJson&& fromJson) -> decltype(fromJson(nlohmann::json{})) {
        const nlohmann::json data = Parse(path);
        try {
            return fromJson(data);
        } catch (const std::exception& e) {
            throw std::runtime_error(path.string() + ": " + e.what());
        }
    }

    // [x, y, z]; `what` names the member in the error.
    static engine::Vector3 ReadVector(const nlohmann::json& j, const char* what);
    // Exactly `count` materials, each as PropMaterial reads it.
    static std::vector<std::shared_ptr<engine::Material>> ReadMaterials(const nlohmann::json& j, int count);

private:
    static nlohmann::json Parse(const std::filesystem::path& path);
};

}  // namespace Game::Art
