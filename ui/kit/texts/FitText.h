#pragma once
// Keeps a label's text on one line by shrinking its font, no smaller than `smallest`; a text too long even
// then wraps at that size. Measures at the rect's width, so the rect must have its size by then.
namespace engine {
class Text;
}

namespace UI::Kit::Texts {

void FitOnOneLine(engine::Text& text, int largest, int smallest);

}  // namespace UI::Kit::Texts
