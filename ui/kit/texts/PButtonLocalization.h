#pragma once
// Puts the translation of its key into the PButton of its object; without one it shows the fallback (the
// proxy's own string when none was set) and warns.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "ui/kit/texts/LocalizedBehaviour.h"

namespace UI::Kit::Texts {

class PButton;

class PButtonLocalization final : public LocalizedBehaviour {
public:
    std::string FallbackText;

    void Awake() override;

protected:
    void UpdateTranslation(const std::optional<std::string>& translation) override;

private:
    engine::Ref<PButton> _pButton;
};

}  // namespace UI::Kit::Texts
