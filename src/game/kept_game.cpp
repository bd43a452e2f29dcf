/*
 * Turns a GameState into the kept-game text and back, and keeps that text in a file guarded by a
 * lock. encodeKeptGame writes named value lines in a fixed order, then one line per recorded turn,
 * then a check line with an FNV-1a hash of every byte before its digits. decodeKeptGame checks the
 * first line, the version and that hash, reads the value lines in the same order, parses the turn
 * lines, and last rejects any state that unreachable says no play leads to. A KeptGame reads,
 * writes, removes and flushes the file only once open has taken the lock.
 */
#include "game/kept_game.h"

#include "platform/regular_file.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <system_error>
#include <vector>

namespace quintabble {

namespace {

constexpr std::string_view kFirstLine = "Quintabble kept game";
// Far larger than any game's file; a larger one is not ours.
constexpr std::size_t kMaxBytes = 256 * 1024;
// A random source is put back by drawing again every number it gave; a run of games gives a few
// thousand each. More than this is no place a real run reached, and would keep the start waiting.
constexpr std::uint64_t kMaxDrawn = 50'000'000;

// decodeKeptGame recomputes this over the same span the writer hashed, up to and including "check
// ".
std::uint64_t checksum(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325u; // FNV-1a
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3u;
    }
    return hash;
}

// Here and in putU, 24 bytes hold any 64-bit value with its sign (at most 20 characters), so
// to_chars never runs out of room.
void put(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void putU(std::string& out, std::uint64_t value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// Cells are parted by commas and never by spaces, so a whole column reads as one word for Words.
void putColumn(std::string& out, const Column& column) {
    for (int r = 1; r <= kRows; ++r) {
        if (r > 1) out += ',';
        out += column[r].text();
    }
}

// The side lambda in decodeKeptGame maps 1, 2 and anything else back the same way.
int sideNumber(Side side) { return side == Side::Me ? 1 : side == Side::PC ? 2 : 0; }

// One line per turn: the side letter, the line (0 while none is chosen), the roll count with each
// roll as five face digits, the hold count with each hold as five 0/1 digits, then the column
// before and after. One roll 35526 with no holds and no line starts "turn U 0 1 35526 0 ".
void putTurn(std::string& out, char side, const coach::TurnRecord& turn) {
    out += "turn ";
    out += side;
    out += ' ';
    put(out, turn.line);
    out += ' ';
    put(out, static_cast<std::int64_t>(turn.rolls.size()));
    for (const coach::Dice& dice : turn.rolls) {
        out += ' ';
        for (const int face : dice) out += static_cast<char>('0' + face);
    }
    out += ' ';
    put(out, static_cast<std::int64_t>(turn.holds.size()));
    for (const coach::Hold& hold : turn.holds) {
        out += ' ';
        for (const bool held : hold) out += held ? '1' : '0';
    }
    out += ' ';
    putColumn(out, turn.before);
    out += ' ';
    putColumn(out, turn.after);
    out += '\n';
}

// Reads the words of a line one after the other.
class Words {
public:
    explicit Words(std::string_view line) : m_rest(line) {}
    // Returns the text up to the next space and drops that space. Two spaces in a row give an
    // empty word, and after the last word the rest is empty, which done() reports.
    std::string_view word() {
        const std::size_t end = m_rest.find(' ');
        const std::string_view w = m_rest.substr(0, end);
        m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
        return w;
    }
    // Only a word that is wholly a number in [low, high] is taken. An empty word, trailing
    // characters, overflow or an out-of-range value returns false and leaves `value` unchanged.
    template <class T> bool number(T& value, T low, T high) {
        const std::string_view w = word();
        T v{};
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (error != std::errc() || end != w.data() + w.size() || w.empty() || v < low || v > high) return false;
        value = v;
        return true;
    }
    bool done() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

// An empty text passes, which is how an empty cell is read back.
bool digitsOnly(std::string_view text, std::size_t most) {
    if (text.size() > most) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Exactly kRows cells are needed. The r > kRows test stops an extra cell before it is stored, and
// the final test fails a short column.
bool readColumn(std::string_view text, Column& column) {
    int r = 1;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view cell = text.substr(0, comma);
        if (r > kRows || !digitsOnly(cell, 5)) return false;
        column[r++] = Cell(cell);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return r == kRows + 1;
}

int scoredLines(const Column& column) {
    int n = 0;
    for (const int r : kScorableLines) n += !column[r].empty();
    return n;
}

bool readTurn(Words& words, coach::TurnRecord& turn) {
    if (!words.number(turn.line, 0, kRows) || (turn.line != 0 && !isScorableLine(turn.line))) return false;
    std::size_t rolls = 0;
    if (!words.number<std::size_t>(rolls, 0, 3)) return false;
    for (std::size_t i = 0; i < rolls; ++i) {
        const std::string_view w = words.word();
        if (w.size() != kDice) return false;
        coach::Dice dice{};
        for (int d = 0; d < kDice; ++d) {
            if (w[d] < '1' || w[d] > '6') return false;
            dice[d] = w[d] - '0';
        }
        turn.rolls.push_back(dice);
    }
    std::size_t holds = 0;
    if (!words.number<std::size_t>(holds, 0, 2)) return false;
    for (std::size_t i = 0; i < holds; ++i) {
        const std::string_view w = words.word();
        if (w.size() != kDice) return false;
        coach::Hold hold{};
        for (int d = 0; d < kDice; ++d) {
            if (w[d] != '0' && w[d] != '1') return false;
            hold[d] = w[d] == '1';
        }
        turn.holds.push_back(hold);
    }
    return readColumn(words.word(), turn.before) && readColumn(words.word(), turn.after) && words.done();
}

// The game could have reached this point: each side has scored as many lines as it had turns, the
// line waiting to be shown is open, the records are as long as the turns played.
std::string unreachable(const GameState& s) {
    const bool rollOff = s.point == GamePoint::RollOff;
    // Round 0 is the roll-off and only the roll-off.
    if (rollOff != (s.round == 0)) return "round";
    if (!rollOff && (s.turn == Side::None || s.firstPlayer == Side::None)) return "side";
    const bool playerPoint = s.point == GamePoint::PlayerRoll || s.point == GamePoint::PlayerChoose;
    if (playerPoint && s.turn != Side::Me) return "side";
    if (s.point == GamePoint::ComputerDecided && s.turn != Side::PC) return "side";
    // MyTurn's roll loop leaves rollCount at 4 after a third roll, so only PlayerChoose may hold
    // 4. Points outside a turn keep 0.
    const int most = s.point == GamePoint::PlayerChoose ? 4 : 3;
    if ((playerPoint || s.point == GamePoint::ComputerDecided) ? (s.rollCount < 1 || s.rollCount > most)
                                                               : s.rollCount != 0)
        return "roll";
    const Column& lineColumn = s.point == GamePoint::ComputerDecided ? s.pc : s.user;
    // A chosen line needs a deciding point and must be open in the deciding side's column.
    if (s.line != 0 && (!(s.point == GamePoint::PlayerChoose || s.point == GamePoint::ComputerDecided) ||
                        !isScorableLine(s.line) || !isOpen(lineColumn, s.line)))
        return "line";
    if (s.arrow != 0 && !isScorableLine(s.arrow)) return "arrow";
    for (int d = 1; d <= kDice; ++d)
        if (s.frames[d] < 1 || s.frames[d] > kDieFrames) return "dice";
    // Turns each side has finished.
    const int before = rollOff ? 0 : s.round - 1;
    // Example: in round 3 the player began and the PC is on turn. The player has finished 3 turns
    // and the PC 2, so the columns must show 3 and 2 scored lines.
    const int userDone = before + (!rollOff && s.firstPlayer == Side::Me && s.turn == Side::PC);
    const int pcDone = before + (!rollOff && s.firstPlayer == Side::PC && s.turn == Side::Me);
    if (scoredLines(s.user) != userDone || scoredLines(s.pc) != pcDone) return "scorecard";
    if (s.random.drawn > kMaxDrawn) return "random source";
    const coach::GameRecord& r = s.record;
    if (r.user.empty() && r.pc.empty()) return {}; // a game played without its record
    // The side in its turn has one more record, begun with that turn. The size check that follows
    // makes each record used by back() below at least one long.
    const std::size_t userTurns = static_cast<std::size_t>(userDone) + playerPoint;
    const std::size_t pcTurns = static_cast<std::size_t>(pcDone) + (s.point == GamePoint::ComputerDecided);
    if (r.user.size() != userTurns || r.pc.size() != pcTurns) return "record";
    if (s.point == GamePoint::ComputerDecided && r.pc.back().rolls.size() != static_cast<std::size_t>(s.rollCount))
        return "record";
    // A player waiting for roll n has n - 1 rolls recorded and no line yet.
    if (s.point == GamePoint::PlayerRoll &&
        (r.user.back().rolls.size() != static_cast<std::size_t>(s.rollCount - 1) || r.user.back().line != 0))
        return "record";
    return {};
}

} // namespace

std::string encodeKeptGame(const GameState& s) {
    std::string out;
    out.reserve(8192);
    out += kFirstLine;
    out += "\nversion ";
    put(out, kKeptGameVersion);
    out += "\npoint ";
    put(out, static_cast<int>(s.point));
    out += "\nround ";
    put(out, s.round);
    out += "\nfirst ";
    put(out, sideNumber(s.firstPlayer));
    out += "\nturn ";
    put(out, sideNumber(s.turn));
    out += "\nroll ";
    put(out, s.rollCount);
    out += "\nline ";
    put(out, s.line);
    out += "\nframes";
    for (int d = 1; d <= kDice; ++d) {
        out += ' ';
        put(out, s.frames[d]);
    }
    out += "\nheld";
    for (int d = 1; d <= kDice; ++d) out += s.held[d] ? " 1" : " 0";
    out += "\narrow ";
    put(out, s.arrow);
    out += "\ntie ";
    put(out, s.rollOffTie);
    out += "\nrandom ";
    putU(out, s.random.seed);
    out += ' ';
    putU(out, s.random.drawn);
    out += "\ntaken ";
    put(out, s.takenAt);
    out += "\nuser ";
    putColumn(out, s.user);
    out += "\npc ";
    putColumn(out, s.pc);
    out += '\n';
    for (const auto& turn : s.record.user) putTurn(out, 'U', turn);
    for (const auto& turn : s.record.pc) putTurn(out, 'P', turn);
    // The hash covers everything up to and including "check ". Sixteen lowercase hex digits
    // follow, most significant first: i = 15 puts the top four bits in hex[0].
    out += "check ";
    const std::uint64_t sum = checksum(out);
    char hex[17];
    for (int i = 15; i >= 0; --i) hex[15 - i] = "0123456789abcdef"[(sum >> (4 * i)) & 0xf];
    out.append(hex, 16);
    out += '\n';
    return out;
}

KeptGameRead decodeKeptGame(std::string_view text) {
    KeptGameRead result;
    const auto damaged = [&](std::string why) {
        result.status = KeptGameRead::Status::Damaged;
        result.why = std::move(why);
        return result;
    };
    std::vector<std::string_view> lines;
    // Every line must end in a newline, so text without a final one is cut short. Empty text gives
    // no lines and fails the next test.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return damaged("cut short");
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < 2 || lines[0] != kFirstLine) return damaged("not a kept game");
    {
        Words words(lines[1]);
        int version = 0;
        // The version is read before the check sum, so a file of another version is reported as
        // UnknownVersion whatever its last line holds.
        if (words.word() != "version" || !words.number(version, 0, 1 << 30)) return damaged("no version");
        if (version != kKeptGameVersion) {
            result.status = KeptGameRead::Status::UnknownVersion;
            result.why = "version " + std::to_string(version);
            return result;
        }
    }
    const std::string_view last = lines.back();
    if (last.substr(0, 6) != "check ") return damaged("cut short");
    // The last line starts here, and six is added to cover "check ": the span the writer hashed.
    // Example: 100 bytes with a 22-byte check line give a start of 77 and a body of 83.
    const std::size_t body = text.size() - last.size() - 1 + 6;
    std::uint64_t sum = 0;
    const auto [end, error] = std::from_chars(last.data() + 6, last.data() + last.size(), sum, 16);
    if (error != std::errc() || end != last.data() + last.size() || last.size() != 6 + 16 ||
        sum != checksum(text.substr(0, body)))
        return damaged("check sum");
    // The check line is dropped so the turn loop does not meet it.
    lines.pop_back();

    GameState& s = result.state;
    std::size_t i = 2;
    // Each named field must be the next line in turn; a missing or misnamed one gives nullopt,
    // reported as damage.
    const auto field = [&](std::string_view name) -> std::optional<Words> {
        if (i >= lines.size()) return std::nullopt;
        Words words(lines[i++]);
        if (words.word() != name) return std::nullopt;
        return words;
    };
    const auto side = [](int n) { return n == 1 ? Side::Me : n == 2 ? Side::PC : Side::None; };
    int point = 0, first = 0, turn = 0, tie = 0;
    auto w = field("point");
    if (!w || !w->number(point, 0, 4) || !w->done()) return damaged("point");
    // Only coarse ranges are checked here; whether the values fit together is left to unreachable.
    s.point = static_cast<GamePoint>(point);
    if (!(w = field("round")) || !w->number(s.round, 0, kRounds) || !w->done()) return damaged("round");
    if (!(w = field("first")) || !w->number(first, 0, 2) || !w->done()) return damaged("first");
    s.firstPlayer = side(first);
    if (!(w = field("turn")) || !w->number(turn, 0, 2) || !w->done()) return damaged("turn");
    s.turn = side(turn);
    if (!(w = field("roll")) || !w->number(s.rollCount, 0, 4) || !w->done()) return damaged("roll");
    if (!(w = field("line")) || !w->number(s.line, 0, kRows) || !w->done()) return damaged("line");
    if (!(w = field("frames"))) return damaged("dice");
    for (int d = 1; d <= kDice; ++d)
        if (!w->number(s.frames[d], 1, kDieFrames)) return damaged("dice");
    if (!w->done()) return damaged("dice");
    if (!(w = field("held"))) return damaged("held");
    for (int d = 1; d <= kDice; ++d) {
        int held = 0;
        if (!w->number(held, 0, 1)) return damaged("held");
        s.held[d] = held == 1;
    }
    if (!(w = field("arrow")) || !w->number(s.arrow, 0, kArrows) || !w->done()) return damaged("arrow");
    if (!(w = field("tie")) || !w->number(tie, 0, 1) || !w->done()) return damaged("tie");
    s.rollOffTie = tie == 1;
    // The full 64-bit range is read; unreachable then limits drawn to kMaxDrawn.
    if (!(w = field("random")) || !w->number<std::uint64_t>(s.random.seed, 0, UINT64_MAX) ||
        !w->number<std::uint64_t>(s.random.drawn, 0, UINT64_MAX) || !w->done())
        return damaged("random source");
    if (!(w = field("taken")) || !w->number<std::int64_t>(s.takenAt, 0, INT64_MAX) || !w->done())
        return damaged("time");
    if (!(w = field("user")) || !readColumn(w->word(), s.user) || !w->done()) return damaged("scorecard");
    if (!(w = field("pc")) || !readColumn(w->word(), s.pc) || !w->done()) return damaged("scorecard");
    // All remaining lines are turn records, with at most kRounds per side. Player and PC lines may
    // be interleaved, but each side's lines are read in order.
    for (; i < lines.size(); ++i) {
        Words words(lines[i]);
        if (words.word() != "turn") return damaged("record");
        const std::string_view who = words.word();
        if (who != "U" && who != "P") return damaged("record");
        auto& turns = who == "U" ? s.record.user : s.record.pc;
        if (turns.size() >= kRounds || !readTurn(words, turns.emplace_back())) return damaged("record");
    }
    // The reason names the first check that failed, as in "no game reaches this scorecard".
    if (std::string why = unreachable(s); !why.empty()) return damaged("no game reaches this " + why);
    result.status = KeptGameRead::Status::Ok;
    return result;
}

// Only builds the paths; nothing on disk is touched until open.
KeptGame::KeptGame(std::filesystem::path folder) : m_folder(std::move(folder)), m_file(m_folder / kKeptGameFileName) {}

KeptGame::~KeptGame() {
    m_writer.reset(); // every point handed over is written before the lock goes
}

bool KeptGame::open(LockFile::Problem& problem) {
    // Calling again while the lock is held does nothing more.
    if (m_lock) return true;
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    std::filesystem::path lockPath = m_file;
    lockPath += ".lock";
    // A zero wait: the lock is tried once.
    m_lock = LockFile::take(lockPath, std::chrono::milliseconds(0), problem);
    // The writer exists only while the lock is held, and store, drop and flush each test for it.
    if (m_lock) m_writer = std::make_unique<DurableFile>(m_file, onWriteFailure);
    return m_lock.has_value();
}

KeptGame::Found KeptGame::find() {
    Found found;
    if (!m_lock) return found;
    // A file over kMaxBytes is refused, so it too comes back as no bytes.
    const std::optional<std::string> bytes = readRegularFile(m_file, kMaxBytes, WhenLarger::Refuse);
    if (!bytes) {
        // Nothing there is nothing to continue; anything else there is not a game to continue.
        std::error_code error;
        // symlink_status counts even a dangling link as something at the path, so only an empty
        // path means there is nothing to continue.
        if (!std::filesystem::exists(std::filesystem::symlink_status(m_file, error))) return found;
    } else {
        KeptGameRead read = decodeKeptGame(*bytes);
        if (read.status == KeptGameRead::Status::Ok) {
            found.game = std::move(read.state);
            return found;
        }
        found.status = read.status;
    }
    found.unreadable = true;
    // A file that could not be read at all still has status Ok here, and is reported as Damaged;
    // UnknownVersion stays as it is.
    if (found.status == KeptGameRead::Status::Ok) found.status = KeptGameRead::Status::Damaged;
    // Set aside under a name of its own, dated, never over another file.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char stamp[32] = {};
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The names tried are the time stamp alone, then stamp-1 up to stamp-99. The first free one
    // ends the search whether the rename succeeds or not, and setAsideAs stays empty when it
    // fails.
    for (int n = 0; n < 100; ++n) {
        std::filesystem::path aside = m_file;
        aside += std::string(".unreadable-") + stamp + (n ? "-" + std::to_string(n) : std::string());
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
        std::filesystem::rename(m_file, aside, error);
        if (!error) found.setAsideAs = aside;
        break;
    }
    return found;
}

void KeptGame::store(const GameState& state) {
    // Here and in drop and flush, no writer means no lock, so the call does nothing.
    if (m_writer) m_writer->write(encodeKeptGame(state));
}

void KeptGame::drop() {
    if (m_writer) m_writer->remove();
}

void KeptGame::flush() {
    if (m_writer) m_writer->flush();
}

} // namespace quintabble
