#pragma once
// Shows one slot (or a few) of the profile on the pet. Only touches what changed since the last profile.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "contracts/pet/customization/CustomizationProfile.h"

namespace Game::Quorbeline::View {
class QuorbelineView;
}

namespace Game::Quorbeline::View::Customization::Visualizers {

class BaseCustomizationVisualizer : public engine::Component {
public:
    QuorbelineView* View() const;
    const CustomizationProfile& Profile() const { return _profile; }

    void ApplyProfile(QuorbelineView* view, const CustomizationProfile& profile);

protected:
    virtual void UpdateView() = 0;

private:
    engine::Ref<QuorbelineView> _view;
    CustomizationProfile _profile;
};

}  // namespace Game::Quorbeline::View::Customization::Visualizers
