/*
 * Stores the pet and profile, then lets the subclass's UpdateView act on them.
 */
#include "pet/customization/visualizers/BaseCustomizationVisualizer.h"

#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline::View::Customization::Visualizers {

QuorbelineView* BaseCustomizationVisualizer::View() const { return _view.Get(); }

void BaseCustomizationVisualizer::ApplyProfile(QuorbelineView* view, const CustomizationProfile& profile) {
    // Both are set before UpdateView, whose overrides read them through View and Profile.
    _view = view;
    _profile = profile;
    UpdateView();
}

}  // namespace Game::Quorbeline::View::Customization::Visualizers
