#pragma once
// A configuration document in the studio service's own format, shipped with the game. It stands in while
// nothing has ever been fetched, so a fresh install without network still has real content; it is never
// stored and sets no fetch time, so the first start that reaches the service fetches at once.
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Configs::RemoteConfig {

class BundledRemoteConfig {
public:
    static constexpr std::string_view kAssetPath = "config/BundledRemoteConfig.json";

    BundledRemoteConfig() = default;  // none
    explicit BundledRemoteConfig(nlohmann::ordered_json document) : document_(std::move(document)) {}
    // A missing or unreadable file logs one error and gives none.
    static BundledRemoteConfig Load(const std::filesystem::path& file);

    const std::optional<nlohmann::ordered_json>& Document() const { return document_; }

private:
    std::optional<nlohmann::ordered_json> document_;
};

}  // namespace Configs::RemoteConfig
