#include "coach/strategy_table.h"

#include "coach/turn_solver.h"
#include "platform/durable_file.h"
#include "platform/regular_file.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace quintabble::coach {

namespace {

constexpr int kLanes = 8;
constexpr int kFiveBit = lineBit(kFiveOfAKindLine);
// A bound no table value can pass: no turn earns as much as an extra bonus and 100 more, and the
// upper bonus comes once.
constexpr float kMostToCome = kLines * (kExtraBonus + 100) + kUpperBonus;

// Which capped upper subtotals each set of scored upper lines (bits 0-5) can add up to.
const std::array<std::uint64_t, 64>& upperSubtotals() {
    static const std::array<std::uint64_t, 64> reach = [] {
        std::array<std::uint64_t, 64> r{};
        r[0] = 1;
        for (unsigned mask = 1; mask < 64; ++mask) {
            const int face = std::bit_width(mask); // the highest scored face
            const std::uint64_t before = r[mask & ~(1u << (face - 1))];
            for (int u = 0; u < kUpperStates; ++u)
                if (before >> u & 1)
                    for (int c = 0; c <= kDice; ++c) r[mask] |= std::uint64_t{1} << upperAfter(u, face * c);
        }
        return r;
    }();
    return reach;
}

std::uint64_t subtotalsOf(std::uint16_t filled) { return upperSubtotals()[filled & 63]; }
bool fiveLineFilled(std::uint16_t filled) { return (filled >> kFiveBit) & 1; }
int statesOfMask(std::uint16_t filled) { return std::popcount(subtotalsOf(filled)) * (fiveLineFilled(filled) ? 2 : 1); }

// --- the file ---------------------------------------------------------------------------------
// "QNTCOACH", format, number of values, rules fingerprint, checksum of the values, then the
// values of the reachable states in index order, as little-endian IEEE single floats.
constexpr char kMagic[8] = {'Q', 'N', 'T', 'C', 'O', 'A', 'C', 'H'};
// Raise it with any change to how the table is worked out: a cached file of an older format is
// then built again. (A change to the scoring rules changes the fingerprint by itself.)
constexpr std::uint32_t kFormat = 1;
constexpr std::size_t kHeaderSize = 8 + 4 + 4 + 8 + 8;

struct Fnv {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    void add(std::uint8_t byte) { hash = (hash ^ byte) * 0x100000001b3ull; }
    void add32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) add(static_cast<std::uint8_t>(v >> (8 * i)));
    }
};

// Everything the table's numbers depend on: the points of every line for every roll, with and
// without the joker, and the bonuses. A change to the scoring rules makes old files untrusted.
std::uint64_t rulesFingerprint() {
    Fnv fnv;
    const DiceSets& sets = DiceSets::instance();
    for (int i = kFirstRoll; i < kDiceSets; ++i)
        for (const int line : kScorableLines)
            for (const bool joker : {false, true})
                fnv.add32(static_cast<std::uint32_t>(linePoints(line, sets[i].counts, joker)));
    for (const int v : {kUpperBonus, kUpperBonusThreshold, kExtraBonus, kLines})
        fnv.add32(static_cast<std::uint32_t>(v));
    return fnv.hash;
}

void put(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff));
}
std::uint64_t get(const std::string& in, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
    return v;
}

template <class Visit> void forEachReachable(Visit visit) {
    for (int filled = 0; filled <= kAllFilled; ++filled) {
        const auto mask = static_cast<std::uint16_t>(filled);
        const std::uint64_t subtotals = subtotalsOf(mask);
        for (const bool ready : {false, true}) {
            if (ready && !fiveLineFilled(mask)) continue;
            for (int u = 0; u < kUpperStates; ++u)
                if (subtotals >> u & 1) visit(CardState{mask, u, ready});
        }
    }
}

} // namespace

bool StrategyTable::reachable(const CardState& s) {
    if (s.filled > kAllFilled || s.upper < 0 || s.upper >= kUpperStates) return false;
    if (s.extraBonusReady && !fiveLineFilled(s.filled)) return false;
    return subtotalsOf(s.filled) >> s.upper & 1;
}

long StrategyTable::reachableStates() {
    long n = 0;
    for (int filled = 0; filled <= kAllFilled; ++filled) n += statesOfMask(static_cast<std::uint16_t>(filled));
    return n;
}

std::optional<StrategyTable> StrategyTable::compute(const BuildOptions& options) {
    StrategyTable table;
    std::vector<float>& values = table.m_values;
    values.assign(kStates, std::numeric_limits<float>::quiet_NaN());
    std::array<std::vector<std::uint16_t>, kLines + 1> layers;
    for (int filled = 0; filled <= kAllFilled; ++filled)
        layers[std::popcount(static_cast<unsigned>(filled))].push_back(static_cast<std::uint16_t>(filled));

    // A full card has nothing to come.
    const std::uint64_t fullSubtotals = subtotalsOf(kAllFilled);
    for (int u = 0; u < kUpperStates; ++u)
        if (fullSubtotals >> u & 1)
            for (const bool ready : {false, true}) values[CardState{kAllFilled, u, ready}.index()] = 0.0f;

    const long total = reachableStates();
    std::atomic<long> done{statesOfMask(kAllFilled)};
    double reported = -1;
    const auto report = [&] {
        const double share = double(done.load()) / double(total);
        if (options.progress && share - reported >= 0.01) {
            reported = share;
            options.progress(share);
        }
    };
    const auto stopped = [&] { return options.stop && options.stop->load(); };
    const auto rest = [&values](const CardState& s) { return values[static_cast<std::size_t>(s.index())]; };

    for (int layer = kLines - 1; layer >= 0; --layer) {
        const std::vector<std::uint16_t>& masks = layers[layer];
        std::atomic<std::size_t> next{0};
        const auto work = [&](bool reporter) {
            auto solver = std::make_unique<detail::TurnSolver<kLanes, float>>();
            for (std::size_t i = next++; i < masks.size() && !stopped(); i = next++) {
                const std::uint16_t filled = masks[i];
                const std::uint64_t subtotals = subtotalsOf(filled);
                for (const bool ready : {false, true}) {
                    if (ready && !fiveLineFilled(filled)) continue;
                    // The reachable subtotals, eight at a time; a last short group repeats its
                    // last subtotal.
                    std::array<int, kLanes> upper{};
                    int lanes = 0;
                    const auto solveGroup = [&] {
                        for (int j = lanes; j < kLanes; ++j) upper[j] = upper[lanes - 1];
                        solver->prepare(filled, ready, upper, rest);
                        solver->solve();
                        for (int j = 0; j < lanes; ++j)
                            values[CardState{filled, upper[j], ready}.index()] = static_cast<float>(solver->start(j));
                        lanes = 0;
                    };
                    for (int u = 0; u < kUpperStates; ++u) {
                        if (!(subtotals >> u & 1)) continue;
                        upper[lanes++] = u;
                        if (lanes == kLanes) solveGroup();
                    }
                    if (lanes > 0) solveGroup();
                }
                done += statesOfMask(filled);
                if (reporter) report();
            }
        };
        std::vector<std::thread> helpers;
        for (int t = 1; t < options.threads; ++t) helpers.emplace_back(work, false);
        work(true);
        for (std::thread& helper : helpers) helper.join();
        if (stopped()) return std::nullopt;
        report();
    }
    if (options.progress) options.progress(1.0);
    return table;
}

bool StrategyTable::save(const std::filesystem::path& file) const {
    std::string payload;
    payload.reserve(static_cast<std::size_t>(reachableStates()) * 4);
    forEachReachable([&](const CardState& s) {
        put(payload, std::bit_cast<std::uint32_t>(m_values[static_cast<std::size_t>(s.index())]), 4);
    });
    Fnv checksum;
    for (const char c : payload) checksum.add(static_cast<std::uint8_t>(c));
    std::string header(kMagic, sizeof kMagic);
    put(header, kFormat, 4);
    put(header, payload.size() / 4, 4);
    put(header, rulesFingerprint(), 8);
    put(header, checksum.hash, 8);

    // Written as every file that must survive a crash (a new file beside it, renamed over it);
    // what stands at the table's place is replaced only if it is a file or a link (replaced
    // itself, its target left alone): never a folder, a pipe or a device. The table then stays in
    // memory.
    return static_cast<bool>(writeFileDurably(file, header + payload));
}

std::optional<StrategyTable> StrategyTable::load(const std::filesystem::path& file) {
    const long count = reachableStates();
    const std::size_t expectedSize = kHeaderSize + static_cast<std::size_t>(count) * 4;
    // Read as every outside file is: only a regular file, opened without waiting, never more than a
    // table's size (a named pipe there would wait for a writer for ever).
    const std::optional<std::string> read = readRegularFile(file, expectedSize, WhenLarger::Refuse);
    if (!read || read->size() != expectedSize) return std::nullopt; // short or long
    const std::string& bytes = *read;
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    if (get(bytes, 8, 4) != kFormat || get(bytes, 12, 4) != static_cast<std::uint64_t>(count)) return std::nullopt;
    if (get(bytes, 16, 8) != rulesFingerprint()) return std::nullopt;
    Fnv checksum;
    for (std::size_t i = kHeaderSize; i < bytes.size(); ++i) checksum.add(static_cast<std::uint8_t>(bytes[i]));
    if (get(bytes, 24, 8) != checksum.hash) return std::nullopt;

    StrategyTable table;
    table.m_values.assign(kStates, std::numeric_limits<float>::quiet_NaN());
    std::size_t at = kHeaderSize;
    bool sane = true;
    forEachReachable([&](const CardState& s) {
        const float v = std::bit_cast<float>(static_cast<std::uint32_t>(get(bytes, at, 4)));
        at += 4;
        sane = sane && std::isfinite(v) && v >= 0.0f && v <= kMostToCome;
        table.m_values[static_cast<std::size_t>(s.index())] = v;
    });
    if (!sane) return std::nullopt;
    return table;
}

std::optional<StrategyTable::Found> StrategyTable::loadOrCompute(const std::filesystem::path& file,
                                                                 const BuildOptions& options) {
    if (std::optional<StrategyTable> table = load(file)) return Found{std::move(*table), Origin::Loaded, false};
    std::optional<StrategyTable> table = compute(options);
    if (!table) return std::nullopt;
    const bool saved = table->save(file);
    return Found{std::move(*table), Origin::Computed, saved};
}

} // namespace quintabble::coach
