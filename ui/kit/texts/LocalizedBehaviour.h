#pragma once
// A component showing the phrase of a key in the current language: it hands the translation (none when
// the tables lack the key) to UpdateTranslation when it starts, when the key changes and when the
// language changes. Tokens fill the phrase's "{name}" places.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/platform/ILocalization.h"

namespace UI::Kit::Texts {

class LocalizedBehaviour : public engine::Component {
public:
    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    void SetToken(const std::string& name, std::string value);
    const engine::LocalizationTokens& Tokens() const { return _tokens; }
    // With the tokens filled in.
    std::string Format(const std::string& text) const;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

protected:
    LocalizedBehaviour() = default;
    virtual void UpdateTranslation(const std::optional<std::string>& translation) = 0;
    void Refresh();

private:
    std::string _key;
    engine::LocalizationTokens _tokens;
    std::shared_ptr<engine::ILocalization> _localization;
    engine::Callbacks<>::Id _languageId = 0;
    bool _started = false;
};

}  // namespace UI::Kit::Texts
