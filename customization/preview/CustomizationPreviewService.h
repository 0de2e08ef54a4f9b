#pragma once
// The preview profile of the customization scene and the loading of that scene ("CustomizationFace", in
// single mode: it replaces the scenes loaded). A request while a load runs joins it.
#include <memory>
#include <optional>

#include "contracts/customization/service/ICustomizationPreviewService.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "engine/async/SharedTask.h"
#include "engine/di/Injector.h"
#include "foundation/engine/scenes/IScenesService.h"

namespace Game::Services::Customization {

class CustomizationPreviewService final : public ICustomizationPreviewService {
public:
    static constexpr const char* SCENE_NAME = "CustomizationFace";

    void Inject(engine::Injector& in) {
        in.TryResolve(_scenesService);
        in.TryResolve(_customizationService);
    }

    Profile CurrentPreviewProfile() const override { return _currentPreviewProfile; }
    void Bootstrap() override { _currentPreviewProfile = {}; }
    void PreviewItem(const Item& config) override;
    void ResetPreview(const Profile& resetProfile, const Profile& fallBackProfile) override;
    void SetDefaultByType(CustomizationType type, const Profile& defaultProfile) override;
    engine::Task<> RequestPreviewSceneLoading() override;
    bool IsPreviewSceneLoaded() const override;
    bool IsDefault(CustomizationType type, const Profile& defaultProfile) const override;
    bool IsAnyOfTypeSelected(CustomizationType type) const override;

private:
    std::shared_ptr<::Services::Scenes::IScenesService> _scenesService;
    std::shared_ptr<ICustomizationService> _customizationService;
    Profile _currentPreviewProfile;
    std::optional<engine::SharedTask<>> _loading;
};

}  // namespace Game::Services::Customization
