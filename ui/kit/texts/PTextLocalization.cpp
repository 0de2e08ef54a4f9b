/*
 * Connects the localization base class to a PText, which Awake caches and each update writes
 * through.
 */
#include "ui/kit/texts/PTextLocalization.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/kit/texts/PText.h"

namespace UI::Kit::Texts {

void PTextLocalization::Awake() {
    PText* proxy = GetComponent<PText>();
    _pText = proxy;
    // Must happen before the first update, which replaces the proxy's string with a phrase.
    if (FallbackText.empty() && proxy) FallbackText = proxy->Text();
}

void PTextLocalization::UpdateTranslation(const std::optional<std::string>& translation) {
    PText* proxy = _pText.Get();
    if (!proxy) return;
    if (translation) {
        proxy->SetText(Format(*translation));
        return;
    }
    // Tokens are filled into the fallback as well.
    proxy->SetText(Format(FallbackText));
    engine::Log::Warning("No translation found!");
}

}  // namespace UI::Kit::Texts
