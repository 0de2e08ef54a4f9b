#pragma once
// A full-screen blocker that catches every touch while it is on, raised around scripted sequences. It
// keeps no count: one Deactivate undoes any number of Activate calls.
#include "engine/core/Component.h"

namespace UI::Kit::Layout {

class UILocker final : public engine::Component {
public:
    void Activate();
    void Deactivate();
    bool IsActive() const;
};

}  // namespace UI::Kit::Layout
