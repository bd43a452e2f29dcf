#include "scoring/scorecard.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <ostream>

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

void Cell::assign(std::string_view text) {
    m_length = static_cast<std::uint8_t>(std::min(text.size(), kCapacity));
    std::copy_n(text.data(), m_length, m_text.data());
    m_value = valueOf(this->text());
}

Cell Cell::number(long value) {
    Cell cell;
    const auto written = std::to_chars(cell.m_text.data(), cell.m_text.data() + kCapacity, value);
    cell.m_length = static_cast<std::uint8_t>(written.ptr - cell.m_text.data());
    cell.m_value = value;
    return cell;
}

std::ostream& operator<<(std::ostream& out, const Cell& cell) { return out << '"' << cell.text() << '"'; }

} // namespace quintabble
