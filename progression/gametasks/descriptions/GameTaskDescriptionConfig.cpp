/*
 * Turns a task into text in two stages: the resolvers produce name and value pairs, then the pairs
 * fill the tokens of the localized text.
 */
#include "progression/gametasks/descriptions/GameTaskDescriptionConfig.h"

#include "engine/platform/ILocalization.h"

namespace Game::Services::GameTasks::Descriptions {

std::string GameTaskDescriptionConfig::GetFormattedDescriptionText(const Game::GameTasks::GameTask& task,
                                                                   engine::Container& container) const {
    // One list serves all calls on this config, so it holds the values of the latest task only.
    StringParams.clear();
    for (const auto& resolver : _resolvers)
        if (resolver) StringParams.emplace_back(resolver->ParamName(), resolver->Resolve(task, container));
    const auto localization = container.TryResolve<engine::ILocalization>();
    // Checked after the resolvers have run, so StringParams is filled even when the result is
    // empty.
    if (!localization || !localization->HasKey(DescriptionLocalizationKey)) return {};
    engine::LocalizationTokens tokens;
    for (const auto& [name, value] : StringParams) tokens[name] = value;
    return engine::ILocalization::ReplaceTokens(localization->Get(DescriptionLocalizationKey), {}, tokens);
}

}  // namespace Game::Services::GameTasks::Descriptions
