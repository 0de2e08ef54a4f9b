#pragma once
// Reading and writing the tasks' stored members. An absent or null member keeps the value the task was
// made with, so older saves still read; a member of the wrong kind is an error the save reader reports.
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Game::Services::GameTasks::Tasks::TaskJson {

template <class V>
void Read(const nlohmann::json& json, std::string_view name, V& value) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    it->get_to(value);
}

// The parsed file; throws std::runtime_error for one that cannot be opened, nlohmann's error for bad JSON.
nlohmann::json ReadFile(const std::filesystem::path& path);

}  // namespace Game::Services::GameTasks::Tasks::TaskJson
