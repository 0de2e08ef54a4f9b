/*
 * Chooses an icon from the runtime type of the need behind a property task and puts it on the
 * image. The fill has no loading step, since the icons are held as ready sprites.
 */
#include "progression/gametasks/descriptions/previews/PropertyTaskPreview.h"

#include "contracts/progression/gametasks/tasks/IPropertyTask.h"
#include "pet/needs/CleaningProperty.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"

namespace Game::Services::GameTasks::Previews {

bool PropertyTaskPreview::IsMatching(const Game::GameTasks::GameTask& task) const {
    return dynamic_cast<const Game::GameTasks::IPropertyTask*>(&task) != nullptr;
}

void PropertyTaskPreview::Fill(const Game::GameTasks::GameTask& task, engine::Transform*) {
    const auto* propertyTask = dynamic_cast<const Game::GameTasks::IPropertyTask*>(&task);
    const auto property = propertyTask ? propertyTask->Property() : nullptr;
    engine::Image* image = _image.Get();
    // The need can be null even for a property task, for example when the task names a need that
    // does not exist.
    if (!property || !image) return;
    using namespace Game::Properties;
    const auto* need = property.get();
    std::shared_ptr<engine::Sprite> icon;
    if (dynamic_cast<const MoodProperty*>(need))
        icon = _moodIcon;
    else if (dynamic_cast<const SatietyProperty*>(need))
        icon = _satietyIcon;
    else if (dynamic_cast<const WashingProperty*>(need) || dynamic_cast<const CleaningProperty*>(need) ||
             dynamic_cast<const HygieneProperty*>(need))
        icon = _hygieneIcon;
    else if (dynamic_cast<const EnergyProperty*>(need))
        icon = _energyIcon;
    // An icon field left unset arrives here as null, just like a need of another kind, and the
    // sprite already on the image survives.
    if (icon) image->SetSprite(icon);
}

}  // namespace Game::Services::GameTasks::Previews
