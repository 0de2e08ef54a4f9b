/*
 * Awake caches the PButton, and each update from the base class then writes the formatted phrase
 * or fallback through it.
 */
#include "ui/kit/texts/PButtonLocalization.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/kit/texts/PButton.h"

namespace UI::Kit::Texts {

void PButtonLocalization::Awake() {
    PButton* proxy = GetComponent<PButton>();
    _pButton = proxy;
    // Read here, before an update overwrites the proxy's string.
    if (FallbackText.empty() && proxy) FallbackText = proxy->Text();
}

void PButtonLocalization::UpdateTranslation(const std::optional<std::string>& translation) {
    PButton* proxy = _pButton.Get();
    // Without a proxy the warning is skipped too.
    if (!proxy) return;
    if (translation) {
        proxy->SetText(Format(*translation));
        return;
    }
    proxy->SetText(Format(FallbackText));
    engine::Log::Warning("No translation found!");
}

}  // namespace UI::Kit::Texts
