/*
 * Reads up to three numbers separated by points from the start of a text and stops at the first
 * thing that does not fit.
 */
#include "foundation/saving/migrations/Version.h"

#include <limits>

namespace Migrations {

Version Version::Parse(std::string_view text) {
    int parts[3] = {0, 0, 0};
    std::size_t at = 0;
    for (int& part : parts) {
        long long value = 0;
        bool any = false;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            any = true;
            value = value * 10 + (text[at] - '0');
            // Clamping at each digit also keeps the next multiplication within long long.
            if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
        }
        // "1..2" ends here at the second part and gives 1.0.0.
        if (!any) break;
        part = static_cast<int>(value);
        if (at >= text.size() || text[at] != '.') break;
        ++at;
    }
    return Version{parts[0], parts[1], parts[2]};
}

}  // namespace Migrations
