#pragma once
// Every kind's configuration, read from a data file: the name key, the foam colour and the look of the
// bar. The picture and the bar's object template are made in code and registered in the asset catalog
// under their references' addresses, so callers load them like any other asset.
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/platform/ILocalization.h"
#include "pet/washing/SoapBarPictures.h"
#include "pet/washing/SoapConfig.h"

namespace Game::Services::Washing {

class SoapConfigSet {
public:
    static constexpr std::string_view kAssetPath = "washing/SoapConfigs.json";

    SoapConfigSet() = default;
    explicit SoapConfigSet(std::vector<std::shared_ptr<const SoapConfig>> configs)
        : _soapConfigs(std::move(configs)) {}

    // Throws std::runtime_error naming the file and the entry for a missing file or a bad entry.
    static SoapConfigSet Load(const std::filesystem::path& path,
                              std::weak_ptr<const engine::ILocalization> localization = {});

    const std::vector<std::shared_ptr<const SoapConfig>>& SoapConfigs() const { return _soapConfigs; }
    // Every configured kind, in the file's order.
    std::vector<SoapType> GetAllAvailableSoaps() const {
        std::vector<SoapType> types;
        for (const auto& config : _soapConfigs)
            if (config) types.push_back(config->Type());
        return types;
    }
    // The look a kind's picture and bar are drawn with; null for a kind the file does not list.
    const SoapBarPictures::Look* LookOf(SoapType type) const;
    // Registers the picture generators and the bar templates; harmless to repeat.
    void RegisterAssets(engine::AssetCatalog& catalog) const;

private:
    std::vector<std::shared_ptr<const SoapConfig>> _soapConfigs;
    std::vector<SoapBarPictures::Look> _looks;  // by the configs' order
};

}  // namespace Game::Services::Washing
