/*
 * Loads a JSON file by parsing directly from its stream.
 */
#include "progression/gametasks/tasks/TaskJson.h"

#include <fstream>
#include <stdexcept>

namespace Game::Services::GameTasks::Tasks::TaskJson {

nlohmann::json ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    // The message leaves out the path, so a caller that wants it reported has to add it.
    if (!in) throw std::runtime_error("cannot open it");
    return nlohmann::json::parse(in);
}

}  // namespace Game::Services::GameTasks::Tasks::TaskJson
