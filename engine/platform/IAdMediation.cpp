/*
 * Turns an ad format into its fixed text name.
 */
#include "engine/platform/IAdMediation.h"

namespace engine {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::AppOpen:
            return "AppOpen";
    }
    // Reached only by a value outside the enum, which is then named like an interstitial.
    return "Interstitial";
}

}  // namespace engine
