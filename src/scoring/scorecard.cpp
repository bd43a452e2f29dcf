#include "scoring/scorecard.h"

#include <limits>

namespace quintabble {

long valueOf(std::string_view text) {
    long value = 0;
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return 0;
    for (const char c : text.substr(start)) {
        if (c < '0' || c > '9') break;
        if (value > (std::numeric_limits<long>::max() - 9) / 10) break; // absurdly long: stop growing
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string cellText(long value) { return std::to_string(value); }

std::string N(long value) {
    std::string text = std::to_string(value);
    if (value >= 0) text.insert(text.begin(), ' ');
    return text;
}

} // namespace quintabble
