#pragma once
#include <string>

#include "progression/gametasks/descriptions/GameTaskDescriptionParamResolver.h"

namespace Game::Services::GameTasks::Descriptions {

// For a task of IPropertyTask with a started need: the localized name of an energy, hygiene, mood or
// satiety need, tested in that order; any other need gives the empty text.
class PropertyTaskParamResolver final : public GameTaskDescriptionParamResolver {
public:
    std::string _energyLocalizationKey = "gameTask.need.energy";
    std::string _hygieneLocalizationKey = "gameTask.need.hygiene";
    std::string _moodLocalizationKey = "gameTask.need.mood";
    std::string _satietyLocalizationKey = "gameTask.need.satiety";

    std::string Resolve(const Game::GameTasks::GameTask& task, engine::Container& container) const override;
};

}  // namespace Game::Services::GameTasks::Descriptions
