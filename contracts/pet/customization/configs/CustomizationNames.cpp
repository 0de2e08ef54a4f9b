/*
 * Changes letter case by running text through one loop that decodes each UTF-8 character, applies
 * a mapping to its code point and encodes it again. The public methods differ only in the mapping
 * they pass. Malformed bytes bypass the mapping and are copied through, so bad input neither stops
 * the loop nor loses data.
 */
#include "contracts/pet/customization/configs/CustomizationNames.h"

#include <cstdint>

namespace Game::Quorbeline::View::Customization::Configs {

namespace {

// Decodes the code point at text[i]; a malformed sequence reads as its one byte, flagged invalid.
char32_t Decode(std::string_view text, size_t& i, bool& valid) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    valid = true;
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // impossible lead.
    int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    // The length check keeps the loop below from reading past a sequence cut off at the end of the
    // text.
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
        valid = false;
        ++i;
        return b0;
    }
    char32_t cp = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        // Advances by one byte only, so the byte that broke the sequence is decoded afresh as a
        // possible lead.
        if ((b & 0xC0) != 0x80) {
            valid = false;
            ++i;
            return b0;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives
        // 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(length);
    return cp;
}

// The inverse of Decode, choosing the length by the size of the code point: 0xC9 becomes C3 89.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Latin Extended-A pairs upper and lower case as neighbours, upper first from an even or an odd point.
bool LatinExtendedUpper(char32_t cp) {
    // The parity flips between ranges because 0x138 and 0x178 have no neighbour to pair with:
    // 0x100 is upper case here, 0x139 in the next range.
    if (cp >= 0x100 && cp <= 0x137) return cp % 2 == 0;
    if (cp >= 0x139 && cp <= 0x148) return cp % 2 == 1;
    if (cp >= 0x14A && cp <= 0x177) return cp % 2 == 0;
    if (cp >= 0x179 && cp <= 0x17E) return cp % 2 == 1;
    return false;
}
bool LatinExtendedLower(char32_t cp) {
    if (cp >= 0x101 && cp <= 0x137) return cp % 2 == 1;
    if (cp >= 0x13A && cp <= 0x148) return cp % 2 == 0;
    if (cp >= 0x14B && cp <= 0x177) return cp % 2 == 1;
    if (cp >= 0x17A && cp <= 0x17E) return cp % 2 == 0;
    return false;
}

char32_t Lower(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
    // 0xD7 is the multiplication sign, which sits among the letters; Upper skips the division sign
    // 0xF7 likewise.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
    if (LatinExtendedUpper(cp)) return cp + 1;
    // This letter's lower case lies in Latin-1, outside the neighbour pairs.
    if (cp == 0x178) return 0xFF;
    // 0x3A2 is an unassigned point inside the Greek capitals.
    if (cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2) return cp + 0x20;
    if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;
    // These Cyrillic capitals sit 0x50 before their small forms, not 0x20: 0x401 becomes 0x451.
    if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
    return cp;
}

char32_t Upper(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 0x20;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;
    if (LatinExtendedLower(cp)) return cp - 1;
    if (cp == 0xFF) return 0x178;
    // The final sigma 0x3C2 stays as it is, since subtracting 0x20 would land on the unassigned
    // 0x3A2.
    if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2) return cp - 0x20;
    if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;
    if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;
    return cp;
}

// Calls change with the code point and the byte offset where it starts in the source text, not in
// the output.
template <class F>
std::string Map(std::string_view text, F&& change) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Decode moves i on, so the start is kept for the callback and for copying a malformed
        // byte.
        const size_t start = i;
        bool valid = true;
        const char32_t cp = Decode(text, i, valid);
        if (valid)
            Encode(change(cp, start), out);
        else
            out += text[start];
    }
    return out;
}

}  // namespace

std::string CustomizationNames::ToLower(std::string_view text) {
    return Map(text, [](char32_t cp, size_t) { return Lower(cp); });
}

std::string CustomizationNames::ToUpper(std::string_view text) {
    return Map(text, [](char32_t cp, size_t) { return Upper(cp); });
}

std::string CustomizationNames::CapitalizeWords(std::string_view text) {
    // The rest of a word keeps its case. In "party hat" the offsets 0 and 6 are raised, giving
    // "Party Hat"; a character after a hyphen or a tab is not.
    return Map(text, [text](char32_t cp, size_t at) { return at == 0 || text[at - 1] == ' ' ? Upper(cp) : cp; });
}

}  // namespace Game::Quorbeline::View::Customization::Configs
