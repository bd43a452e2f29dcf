#include "highscores/score_file.h"

#include "platform/durable_file.h"
#include "platform/regular_file.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace quintabble {

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Code points of bytes 0x80-0x9F in Windows-1252; the five unassigned bytes keep their own value.
constexpr std::array<std::uint16_t, 32> kCp1252High{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the UTF-8 sequence that starts with `lead`, 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The allowed range of the second byte of a sequence (no overlong forms, no surrogates, nothing
// past U+10FFFF); later bytes are 0x80-0xBF.
bool secondByteFits(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return second >= 0x80 && second <= 0xBF;
    }
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = sequenceLength(lead);
        if (length == 0 || i + length > bytes.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            const bool fits = k == 1 ? secondByteFits(lead, b) : (b >= 0x80 && b <= 0xBF);
            if (!fits) return false;
        }
        i += length;
    }
    return true;
}

std::size_t withoutCutUtf8Tail(std::string_view bytes) {
    // Look back over at most three continuation bytes for the lead byte of the last sequence.
    const std::size_t n = bytes.size();
    for (std::size_t back = 1; back <= 4 && back <= n; ++back) {
        const auto b = static_cast<unsigned char>(bytes[n - back]);
        if (b >= 0x80 && b <= 0xBF) continue;
        const int length = sequenceLength(b);
        return length > static_cast<int>(back) ? n - back : n;
    }
    return n;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else if (b < 0xA0)
            appendUtf8(out, kCp1252High[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

std::vector<std::string> readScoreFields(std::string_view text) {
    std::vector<std::string> fields;
    const std::size_t n = text.size();
    std::size_t pos = 0;
    bool atLineStart = true;
    while (fields.size() < kScoreFileFields && pos < n) {
        while (pos < n && isBlank(text[pos])) ++pos;
        if (pos == n) break;
        if (atLineStart && isLineEnd(text[pos])) { // an empty line holds no field
            pos += (text[pos] == '\r' && pos + 1 < n && text[pos + 1] == '\n') ? 2 : 1;
            continue;
        }
        std::string_view value;
        if (text[pos] == '"') {
            const std::size_t start = ++pos;
            while (pos < n && text[pos] != '"' && !isLineEnd(text[pos])) ++pos;
            value = text.substr(start, pos - start);
            // Whatever follows the closing quote up to the next comma or line end is ignored.
            while (pos < n && text[pos] != ',' && !isLineEnd(text[pos])) ++pos;
        } else {
            const std::size_t start = pos;
            while (pos < n && text[pos] != ',' && !isLineEnd(text[pos])) ++pos;
            std::size_t end = pos;
            while (end > start && isBlank(text[end - 1])) --end;
            value = text.substr(start, end - start);
        }
        fields.emplace_back(value);
        if (pos < n && text[pos] == ',') {
            ++pos;
            atLineStart = false;
        } else if (pos < n) {
            pos += (text[pos] == '\r' && pos + 1 < n && text[pos + 1] == '\n') ? 2 : 1;
            atLineStart = true;
        }
    }
    return fields;
}

ScoreTable parseScoreFile(std::string_view bytes) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, bom.size()) == bom) bytes.remove_prefix(bom.size());
    const std::string text = isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
    const std::vector<std::string> fields = readScoreFields(text);

    ScoreTable table;
    // A counter missing from a short file keeps its "0"; a missing entry text stays "".
    if (fields.size() > 0) table.MeGamesWon = fields[0];
    if (fields.size() > 1) table.PCGamesWon = fields[1];
    for (std::size_t f = 2; f < fields.size(); ++f) {
        ScoreEntry& entry = table.entries[(f - 2) / 3];
        std::string& text = (f - 2) % 3 == 0 ? entry.name : (f - 2) % 3 == 1 ? entry.date : entry.score;
        text = fields[f];
    }
    return table;
}

std::string storableText(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), kMaxTextLength * 4));
    std::size_t characters = 0;
    for (const char c : text) {
        // A character starts at every byte that does not continue a UTF-8 sequence.
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && ++characters > kMaxTextLength) break;
        out += c == '"' ? '\'' : isLineEnd(c) ? ' ' : c;
    }
    return out;
}

std::string formatScoreFile(const ScoreTable& table) {
    std::string out;
    const auto put = [&out](std::string_view text, bool last) {
        out += '"';
        out += storableText(text);
        out += last ? "\"\r\n" : "\",";
    };
    put(table.MeGamesWon, false);
    put(table.PCGamesWon, true);
    for (const ScoreEntry& entry : table.entries) {
        put(entry.name, false);
        put(entry.date, false);
        put(entry.score, true);
    }
    return out;
}

std::optional<ScoreTable> loadScoreFile(const std::filesystem::path& path) {
    std::optional<std::string> bytes = readRegularFile(path, kMaxScoreFileBytes + 1, WhenLarger::ReadStart);
    if (!bytes) return std::nullopt;
    if (bytes->size() > kMaxScoreFileBytes) {
        // Not a file of ours: whatever fits is read, without a character cut in two.
        bytes->resize(kMaxScoreFileBytes);
        bytes->resize(withoutCutUtf8Tail(*bytes));
    }
    return parseScoreFile(*bytes);
}

namespace {

std::string describe(int error) { return std::generic_category().message(error); }

// The errors that say the folder cannot take the file, where another folder might.
bool folderRefuses(int error) {
    return error == ENOSPC || error == EDQUOT || error == EROFS || error == EACCES || error == EPERM;
}

SaveResult failed(int error) {
    return SaveResult{false, folderRefuses(error), describe(error), WriteReason{nullptr, error}};
}

} // namespace

SaveResult saveScoreFile(const std::filesystem::path& path, const ScoreTable& table) {
    const DurableWrite write = writeFileDurably(path, formatScoreFile(table));
    if (write) return SaveResult{true, false, {}};
    // What stands at the table's place is replaced only if it is a file (or a link, which is
    // replaced itself): never a folder, a pipe or a device.
    if (!write.inTheWay.empty())
        return SaveResult{false, false, "it is not a regular file", WriteReason{"scores.reason.not_regular"}};
    return failed(write.error);
}

} // namespace quintabble
