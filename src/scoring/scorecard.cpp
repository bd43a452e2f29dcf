/*
 * Converts between a cell's text and its number, and formats numbers for messages. valueOf reads a
 * text's leading digits; a Cell parses its text once when given one, while setNumber writes digits
 * and value together, so sums never parse.
 */
#include "scoring/scorecard.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <ostream>

namespace quintabble {

// Leading blanks and tabs are skipped, then digits are read up to the first non-digit: "12AB"
// gives 12, and "-5" gives 0.
long valueOf(std::string_view text) {
    long value = 0;
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return 0;
    for (const char c : text.substr(start)) {
        if (c < '0' || c > '9') break;
        // Checked before multiplying, so the value stops short of overflowing a long.
        if (value > (std::numeric_limits<long>::max() - 9) / 10) break; // absurdly long: stop growing
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string cellText(long value) { return std::to_string(value); }

std::string signSpaced(long value) {
    std::string text;
    appendSignSpaced(text, value);
    return text;
}

void appendSignSpaced(std::string& out, long value) {
    std::array<char, 24> text; // a blank and a long's 19 digits, or its sign and digits
    char* end = text.data();
    // Only a non-negative number gets the blank: 9 gives " 9", and -5 gives "-5".
    if (value >= 0) *end++ = ' ';
    end = std::to_chars(end, text.data() + text.size(), value).ptr;
    out.append(text.data(), end);
}

void Cell::assign(std::string_view text) {
    m_length = static_cast<std::uint8_t>(std::min(text.size(), kCapacity));
    std::copy_n(text.data(), m_length, m_text.data());
    // The value is parsed from the kept, possibly cut, text, so the two always agree.
    m_value = valueOf(this->text());
}

Cell Cell::number(long value) {
    Cell cell;
    cell.setNumber(value);
    return cell;
}

void Cell::setNumber(long value) {
    // Twenty-three characters hold any long's sign and 19 digits, so to_chars has room.
    const auto written = std::to_chars(m_text.data(), m_text.data() + kCapacity, value);
    m_length = static_cast<std::uint8_t>(written.ptr - m_text.data());
    m_value = value;
}

std::ostream& operator<<(std::ostream& out, const Cell& cell) { return out << '"' << cell.text() << '"'; }

} // namespace quintabble
