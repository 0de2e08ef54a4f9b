/*
 * Creates the hand and overlay around the switch panel's tutorial arrow and installs the context
 * tutorials on them. InstallContextTutorials stops early when nothing is left to teach or there is
 * no panel; otherwise BuildObjects runs once and each installer gets a copy of the same
 * references. Each installer then decides for itself whether its manager is bound.
 */
#include "tutorial/context/ContextTutorials.h"

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "foundation/app/RemoteValueReader.h"
#include "home/contexts/switchpanel/ContextSwitchPanel.h"
#include "tutorial/machinery/TutorialHand.h"

namespace Game::Tutorial::Context {

void MoodContextTutorialManager::Inject(engine::Injector& in) {
    // The base goes first because it resolves the config service read next. The flag is known only
    // at injection, so the extra step is added here and not in the constructor: with the flag off
    // the list becomes Squishing, MiniGameOpening, and both must be done.
    BaseContextTutorialManager::Inject(in);
    if (!::Services::RemoteValueReader::ReadBool(_remoteConfigService->GetValue("fullQuorbelineTutorial")))
        _completionSteps.push_back(TutorialStep::MiniGameOpening);
}

namespace {

// Dims the scene behind the arrow, so the arrow is the one thing to reach.
constexpr engine::Color kOverlayColour{0, 0, 0, 0.45f};
// The hand hangs under the arrow and points up at it.
constexpr float kHandSize = 96;
constexpr float kHandBelowArrow = -92;

ContextTutorialObjects BuildObjects(ContextSwitchPanel& panel) {
    ContextTutorialObjects objects;
    engine::Button* arrow = panel.RightButtonTutorial();
    // Without an arrow the references stay unset, and the managers run with nothing to move.
    if (!arrow) return objects;
    engine::Transform* root = panel.GetTransform();
    engine::Image* overlay = engine::UiFactory::CreateImage("TutorialOverlay", root, kOverlayColour);
    overlay->GetRectTransform()->Stretch();
    // Taking the arrow's sibling index keeps the overlay behind the arrow; left as the newest
    // child it could cover it.
    overlay->GetTransform()->SetSiblingIndex(arrow->GetTransform()->GetSiblingIndex());
    // Stays hidden until a manager shows it with the arrow.
    overlay->GetGameObject()->SetActive(false);
    engine::Image* hand = Hand::Create("TutorialHand", arrow->GetTransform(), kHandSize);
    hand->GetRectTransform()->SetAnchoredPosition({0, kHandBelowArrow});
    objects.rightArrow = engine::Ref<engine::RectTransform>(arrow->GetGameObject()->GetComponent<engine::RectTransform>());
    objects.pointer = engine::Ref<engine::Image>(hand);
    objects.overlay = engine::Ref<engine::GameObject>(overlay->GetGameObject());
    return objects;
}

}  // namespace

void InstallContextTutorials(engine::Container& homeScene) {
    auto tutorials = homeScene.TryResolve<::Services::Tutorial::ITutorialService>();
    if (!tutorials) return;
    // One open step is enough to go on.
    const bool open = !tutorials->IsStepCompleted(TutorialStep::MoodContext) ||
                      !tutorials->IsStepCompleted(TutorialStep::SatietyContext) ||
                      !tutorials->IsStepCompleted(TutorialStep::HygieneContext) ||
                      !tutorials->IsStepCompleted(TutorialStep::EnergyContext);
    if (!open) return;
    auto panel = homeScene.TryResolve<ContextSwitchPanel>();
    if (!panel) {
        engine::Log::Warning("the context tutorials need the context arrows; none are in the scene");
        return;
    }
    // Built once for all four, since a call per installer would stack several hands and overlays
    // on one arrow.
    const ContextTutorialObjects objects = BuildObjects(*panel);
    homeScene.Install(MoodContextTutorialInstaller(objects));
    homeScene.Install(SatietyContextTutorialInstaller(objects));
    homeScene.Install(HygieneContextTutorialInstaller(objects));
    homeScene.Install(EnergyContextTutorialInstaller(objects));
}

}  // namespace Game::Tutorial::Context
