/*
 * Writes and reads the packed decision bytes laid out in the header, plus the comma text of a
 * column and two per-side counts stored beside each game. Reading walks the same layout through a
 * Reader that fails at the first missing byte. takeSide() replays every turn through the scoring
 * rules, so each turn's before and after columns come back from the dice alone.
 */
#include "history/game_codec.h"

#include "scoring/line_scoring.h"

#include <algorithm>

namespace quintabble::history {

namespace {

constexpr unsigned char kVersion = 1;
constexpr int kMaxTurns = kRounds;

void putSide(std::string& out, const std::vector<coach::TurnRecord>& turns) {
    out.push_back(static_cast<char>(std::min<std::size_t>(turns.size(), 255)));
    for (const coach::TurnRecord& turn : turns) {
        // Rolls take the low two bits and holds the bits above: 3 rolls with 2 holds give 3 | 2<<2
        // = 11.
        out.push_back(static_cast<char>(turn.rolls.size() | (turn.holds.size() << 2)));
        out.push_back(static_cast<char>(turn.line));
        for (const coach::Dice& dice : turn.rolls) {
            unsigned packed = 0;
            // Die 0 ends as the lowest base-6 digit, each face stored as 0 to 5. Faces 1,2,3,4,5
            // pack to 5910 and go out low byte first as 22, 23.
            for (int d = kDice - 1; d >= 0; --d) packed = packed * 6 + static_cast<unsigned>(dice[d] - 1);
            out.push_back(static_cast<char>(packed & 0xFF));
            out.push_back(static_cast<char>(packed >> 8));
        }
        for (const coach::Hold& hold : turn.holds) {
            unsigned bits = 0;
            for (int d = 0; d < kDice; ++d) bits |= (hold[d] ? 1u : 0u) << d;
            out.push_back(static_cast<char>(bits));
        }
    }
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    bool take(unsigned& value) {
        if (m_at >= m_bytes.size()) return false;
        value = static_cast<unsigned char>(m_bytes[m_at++]);
        return true;
    }
    bool done() const { return m_at == m_bytes.size(); }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

bool takeSide(Reader& in, std::vector<coach::TurnRecord>& turns) {
    unsigned count = 0;
    if (!in.take(count) || count > kMaxTurns) return false;
    Column column{};
    for (unsigned t = 0; t < count; ++t) {
        coach::TurnRecord turn;
        turn.before = column;
        unsigned counts = 0, line = 0;
        if (!in.take(counts) || !in.take(line)) return false;
        const unsigned rolls = counts & 3, holds = counts >> 2;
        // A turn needs 1 to 3 rolls and at most 2 holds, with no more holds than rolls. A counts
        // byte beyond these limits makes the bytes unreadable.
        if (rolls < 1 || holds > 2 || holds > rolls) return false;
        // The line is checked against the column the side has built so far, so a line scored a
        // second time is refused.
        if (!isScorableLine(static_cast<int>(line)) || !isOpen(column, static_cast<int>(line))) return false;
        for (unsigned r = 0; r < rolls; ++r) {
            unsigned low = 0, high = 0;
            if (!in.take(low) || !in.take(high)) return false;
            unsigned packed = low | (high << 8);
            // 7776 is 6^5: the highest five-die throw packs to 7775, so anything from 7776 up is
            // not a throw.
            if (packed >= 7776) return false;
            coach::Dice dice{};
            for (int d = 0; d < kDice; ++d) {
                dice[d] = static_cast<int>(packed % 6) + 1;
                packed /= 6;
            }
            turn.rolls.push_back(dice);
        }
        for (unsigned h = 0; h < holds; ++h) {
            unsigned bits = 0;
            if (!in.take(bits) || bits >= 32) return false;
            coach::Hold hold{};
            for (int d = 0; d < kDice; ++d) hold[d] = (bits >> d) & 1;
            turn.holds.push_back(hold);
        }
        turn.line = static_cast<int>(line);
        // DiceValues is filled from its second slot, leaving slot 0 as made. The last roll is then
        // scored into the column the next turn begins with.
        DiceValues dice{};
        const coach::Dice last = turn.finalDice();
        std::copy(last.begin(), last.end(), dice.begin() + 1);
        column = scoreLine(column, dice, turn.line).column;
        turn.after = column;
        turns.push_back(turn);
    }
    return true;
}

} // namespace

std::string packDecisions(const coach::GameRecord& record) {
    std::string out(1, static_cast<char>(kVersion));
    putSide(out, record.user);
    putSide(out, record.pc);
    return out;
}

std::optional<coach::GameRecord> unpackDecisions(std::string_view bytes) {
    Reader in(bytes);
    unsigned version = 0;
    if (!in.take(version) || version != kVersion) return std::nullopt;
    coach::GameRecord record;
    if (!takeSide(in, record.user) || !takeSide(in, record.pc) || !in.done()) return std::nullopt;
    return record;
}

std::string columnText(const Column& column) {
    std::string out;
    for (int row = 1; row <= kRows; ++row) {
        if (row > 1) out.push_back(',');
        out += column[row].text();
    }
    return out;
}

std::optional<Column> columnFromText(std::string_view text) {
    Column column{};
    int row = 1;
    for (;;) {
        const std::size_t comma = text.find(',');
        // A piece past row kRows stops the parse. Ending with fewer pieces fails the check below:
        // "1,2" stops at row 2.
        if (row > kRows) return std::nullopt;
        column[row] = Cell(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        ++row;
    }
    if (row != kRows) return std::nullopt;
    return column;
}

int fivesOf(const std::vector<coach::TurnRecord>& turns) {
    return static_cast<int>(std::count_if(turns.begin(), turns.end(), [](const coach::TurnRecord& turn) {
        const coach::Dice dice = turn.finalDice();
        // A turn with no rolls is not counted, whatever finalDice() gives.
        return !turn.rolls.empty() && std::all_of(dice.begin(), dice.end(), [&](int f) { return f == dice[0]; });
    }));
}

bool upperBonus(const Column& column) { return column[Row::UpperBonus].value() > 0; }

} // namespace quintabble::history
