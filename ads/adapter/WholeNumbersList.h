#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Services::Ads {

// A remote value holding a JSON list of whole numbers, e.g. "[12, 24, 36]". Anything else (not JSON, not a
// list, an entry that is no whole number or out of range) reads as an empty list and logs an error that
// names the key.
std::vector<int> ParseWholeNumbersList(const std::string& text, std::string_view key);

}  // namespace Services::Ads
