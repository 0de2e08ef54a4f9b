#pragma once
// The marks a note or a target shows: three numbers, drawn as signs on white, and three colours.
#include <string_view>
#include <vector>

namespace Game::MiniGames::MusicAndDance::Items {

enum class NoteParams : int { One = 0, Two = 1, Three = 2, Blue = 3, Purple = 4, Green = 5 };

inline bool IsColour(NoteParams param) {
    return static_cast<int>(param) >= 3 && static_cast<int>(param) <= 5;
}
inline bool IsNumber(NoteParams param) {
    return static_cast<int>(param) >= 0 && static_cast<int>(param) <= 2;
}

inline std::string_view ToString(NoteParams param) {
    switch (param) {
        case NoteParams::One:
            return "One";
        case NoteParams::Two:
            return "Two";
        case NoteParams::Three:
            return "Three";
        case NoteParams::Blue:
            return "Blue";
        case NoteParams::Purple:
            return "Purple";
        case NoteParams::Green:
            return "Green";
    }
    return "?";
}

using NoteParamsList = std::vector<NoteParams>;

}  // namespace Game::MiniGames::MusicAndDance::Items
