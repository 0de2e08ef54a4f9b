/*
 * Keeps a text reference and a maximum that starts at 3, and joins them with the count passed in.
 */
#pragma once
// "current/maximum" in a proxy text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UI::Kit::Texts {
class PText;
}

namespace UI::Kit::Values {

class UICounter final : public engine::Component {
public:
    void SetText(Texts::PText* text);
    // Only stores the number; a text already written keeps the old maximum until SetCounterText
    // runs again.
    void SetMaxValue(int maxValue) { _maxValue = maxValue; }
    void SetCounterText(int currentCount);
    std::string GetStringForCurrentText(int currentCount) const;

private:
    engine::Ref<Texts::PText> _text;
    int _maxValue = 3;
};

}  // namespace UI::Kit::Values
