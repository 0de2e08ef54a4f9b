/*
 * Setters store the key and the tokens, and Refresh turns the key into a phrase, or nullopt, for
 * the subclass. Before Start they only store, so a key and several tokens set up front cost one
 * update; afterwards each new key or token set refreshes at once.
 */
#include "ui/kit/texts/LocalizedBehaviour.h"

#include <utility>

#include "engine/di/Injector.h"

namespace UI::Kit::Texts {

void LocalizedBehaviour::SetKey(std::string key) {
    if (key == _key) return;
    _key = std::move(key);
    if (_started) Refresh();
}

void LocalizedBehaviour::SetToken(const std::string& name, std::string value) {
    _tokens[name] = std::move(value);
    if (_started) Refresh();
}

std::string LocalizedBehaviour::Format(const std::string& text) const {
    return engine::ILocalization::ReplaceTokens(text, {}, _tokens);
}

void LocalizedBehaviour::Inject(engine::Injector& in) {
    // Has to come before Start, which makes the language subscription.
    in.TryResolve(_localization);
}

void LocalizedBehaviour::Start() {
    _started = true;
    if (_localization) _languageId = _localization->OnLanguageChanged.Add([this] { Refresh(); });
    Refresh();
}

void LocalizedBehaviour::OnDestroy() {
    // The callback captures this, so it must not outlive the component. An id of 0 means Start
    // never subscribed.
    if (_localization && _languageId) _localization->OnLanguageChanged.Remove(_languageId);
}

void LocalizedBehaviour::Refresh() {
    // The tables give the key itself for a missing phrase; ask first so a missing one gets the fallback.
    if (_localization && !_key.empty() && _localization->HasKey(_key))
        UpdateTranslation(_localization->Get(_key));
    else
        UpdateTranslation(std::nullopt);
}

}  // namespace UI::Kit::Texts
