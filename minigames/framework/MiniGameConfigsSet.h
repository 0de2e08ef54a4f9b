#pragma once
// The catalogue of games, read from a data file: the real games in their default order, then the teasers.
// A thumbnail is a PNG below the asset root ("minigames/plank.png") or an emoji drawn until art exists.
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/ILocalization.h"
#include "contracts/minigames/framework/MiniGameConfig.h"

namespace Game::Services::MiniGames {

class MiniGameConfigsSet {
public:
    static constexpr std::string_view kAssetPath = "minigames/MiniGameConfigsSet.json";

    MiniGameConfigsSet() = default;
    MiniGameConfigsSet(std::vector<std::shared_ptr<const MiniGameConfig>> allConfigs,
                       std::vector<std::shared_ptr<const MiniGameConfig>> fakeConfigs)
        : _allConfigs(std::move(allConfigs)), _fakeConfigs(std::move(fakeConfigs)) {}

    // Throws std::runtime_error naming the file and the entry for a missing file or a bad entry; a
    // thumbnail that cannot be drawn is logged and left empty.
    static MiniGameConfigsSet Load(const std::filesystem::path& assetsRoot,
                                   std::weak_ptr<const engine::ILocalization> localization = {});
    // The same, but a catalogue that cannot be read is logged and leaves the game without games.
    static MiniGameConfigsSet LoadOrEmpty(const std::filesystem::path& assetsRoot,
                                          std::weak_ptr<const engine::ILocalization> localization = {});

    const std::vector<std::shared_ptr<const MiniGameConfig>>& AllConfigs() const { return _allConfigs; }
    const std::vector<std::shared_ptr<const MiniGameConfig>>& FakeConfigs() const { return _fakeConfigs; }

    // The first real game of that id, else the first teaser; null when neither lists it.
    std::shared_ptr<const MiniGameConfig> TryGetConfigById(MiniGameType id) const;
    // By the id's name, exact and case-sensitive.
    std::shared_ptr<const MiniGameConfig> TryGetConfigById(std::string_view name) const;
    // No two real games share an id.
    bool CheckNoDuplicates() const;

private:
    std::vector<std::shared_ptr<const MiniGameConfig>> _allConfigs;
    std::vector<std::shared_ptr<const MiniGameConfig>> _fakeConfigs;
};

}  // namespace Game::Services::MiniGames
