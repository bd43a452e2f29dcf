// The strategy table against what can be worked out by hand, its order (more open lines are never
// worth less), and its file: a damaged file is refused and built again.

#include "test_table.h"

#include "coach/dice_sets.h"
#include "support/in_the_way.h"
#include "support/watchdog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <unistd.h>

using namespace quintabble;
using namespace quintabble::coach;
using quintabble::test::InTheWay;
using quintabble::test::Watchdog;
using quintabble::testing::testTable;

namespace {

std::uint16_t allBut(std::initializer_list<int> openLines) {
    std::uint16_t filled = kAllFilled;
    for (const int line : openLines) filled = static_cast<std::uint16_t>(filled & ~(1u << lineBit(line)));
    return filled;
}

// The chance of five of a kind within three rolls when the largest group of equal dice is kept
// each time: a chain over the size of that group, counted over every ordered roll.
double fiveOfAKindInThreeRolls() {
    std::array<double, 6> chance{1, 0, 0, 0, 0, 0}; // by the size of the group kept
    for (int roll = 1; roll <= 3; ++roll) {
        std::array<double, 6> next{};
        for (int kept = 0; kept <= 5; ++kept) {
            if (chance[kept] == 0) continue;
            const int rolled = 5 - kept;
            const int outcomes = static_cast<int>(std::pow(6, rolled));
            for (int code = 0; code < outcomes; ++code) {
                std::array<int, 7> count{};
                for (int d = 0, c = code; d < rolled; ++d, c /= 6) ++count[c % 6 + 1];
                // The kept group shows face 1 (any face would do).
                int group = kept > 0 ? kept + count[1] : count[1];
                for (int f = 2; f <= 6; ++f) group = std::max(group, count[f]);
                next[group] += chance[kept] / outcomes;
            }
        }
        chance = next;
    }
    return chance[5];
}

TEST(StrategyTable, OnlyChanceOpenIsFiveDiceOfThreeRollsEach) {
    // One die of three rolls: keep 5 or 6 on the first (the two rolls left are worth 4.25),
    // 4 or more on the second: 2/6 x 5.5 + 4/6 x 4.25 = 14/3.
    for (int u = 0; u < kUpperStates; ++u) {
        const CardState state{allBut({16}), u, false};
        if (!StrategyTable::reachable(state)) continue;
        EXPECT_NEAR(testTable().value(state), 5 * 14.0 / 3, 1e-4) << "upper " << u;
    }
}

TEST(StrategyTable, OnlyFiveOfAKindOpenIsFiftyTimesItsChance) {
    const double expected = 50 * fiveOfAKindInThreeRolls();
    EXPECT_NEAR(expected, 2.3014, 1e-4);
    for (const int u : {0, 30, 63}) EXPECT_NEAR(testTable().value(CardState{allBut({15}), u, false}), expected, 1e-4);
}

TEST(StrategyTable, AFullCardHasNothingToCome) {
    for (const bool ready : {false, true}) EXPECT_EQ(testTable().value(CardState{kAllFilled, 63, ready}), 0.0);
}

TEST(StrategyTable, AnotherOpenLineIsNeverWorthLess) {
    // With line l still open the player can play as if it were scored and score it last, so the
    // points to come cannot fall. (Row 15 is left out: a fifty there readies the extra bonus.)
    long compared = 0;
    for (int filled = 0; filled <= kAllFilled; ++filled)
        for (int u = 0; u < kUpperStates; ++u)
            for (const bool ready : {false, true}) {
                const CardState state{static_cast<std::uint16_t>(filled), u, ready};
                if (!StrategyTable::reachable(state)) continue;
                for (const int line : kScorableLines) {
                    if (line == kFiveOfAKindLine || !state.isFilled(line)) continue;
                    CardState opened = state;
                    opened.filled = static_cast<std::uint16_t>(opened.filled & ~(1u << lineBit(line)));
                    if (!StrategyTable::reachable(opened)) continue;
                    ++compared;
                    ASSERT_GE(testTable().value(opened), testTable().value(state) - 1e-4)
                        << "filled " << filled << " upper " << u << " ready " << ready << " opening line " << line;
                }
            }
    EXPECT_GT(compared, 1'000'000);
}

TEST(StrategyTable, OnlyStatesAGameCanReachAreKept) {
    EXPECT_TRUE(StrategyTable::reachable(CardState{}));
    EXPECT_FALSE(StrategyTable::reachable(CardState{0, 5, false}));           // nothing scored, yet 5
    EXPECT_FALSE(StrategyTable::reachable(CardState{allBut({15}), 0, true})); // bonus without fifty
    EXPECT_TRUE(StrategyTable::reachable(CardState{allBut({15, 16}), 0, false}));
    EXPECT_FALSE(StrategyTable::reachable(CardState{1u << lineBit(6), 7, false})); // sixes give 0, 6 .. 30
    EXPECT_TRUE(StrategyTable::reachable(CardState{1u << lineBit(6), 30, false}));
    EXPECT_TRUE(std::isnan(testTable().value(CardState{0, 5, false})));
}

// --- the file -------------------------------------------------------------------------------

class TableFile : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::path(QUINTABBLE_TEST_SCRATCH) /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_folder);
        m_good = m_folder / "good.table";
        m_file = m_folder / "strategy.table";
        ASSERT_TRUE(testTable().save(m_good));
        m_goodBytes = bytes(m_good);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    static std::string bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void write(const std::filesystem::path& file, const std::string& content) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    }

    std::filesystem::path m_folder, m_good, m_file;
    std::string m_goodBytes;
};

TEST_F(TableFile, ASavedTableLoadsWithTheSameValues) {
    const std::optional<StrategyTable> loaded = StrategyTable::load(m_good);
    ASSERT_TRUE(loaded);
    for (const CardState s : {CardState{}, CardState{allBut({16}), 0, false}, CardState{allBut({1, 14}), 63, true}})
        EXPECT_EQ(loaded->value(s), testTable().value(s));
    EXPECT_EQ(m_goodBytes.size(), 32 + 4 * static_cast<std::size_t>(StrategyTable::reachableStates()));
}

TEST_F(TableFile, ADamagedFileIsRefused) {
    struct Damage {
        const char* what;
        std::string (*apply)(std::string);
    };
    const Damage damages[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut short", [](std::string s) { return s.substr(0, s.size() - 4); }},
        {"one byte too many", [](std::string s) { return s + '\0'; }},
        {"a value changed",
         [](std::string s) {
             s[s.size() / 2] ^= 0x10;
             return s;
         }},
        {"last value changed",
         [](std::string s) {
             s.back() ^= 0x01;
             return s;
         }},
        {"other magic",
         [](std::string s) {
             s[0] = 'X';
             return s;
         }},
        {"other format",
         [](std::string s) {
             s[8] ^= 0x02;
             return s;
         }},
        {"other rules",
         [](std::string s) {
             s[16] ^= 0x01;
             return s;
         }},
        {"other checksum",
         [](std::string s) {
             s[24] ^= 0x01;
             return s;
         }},
    };
    EXPECT_FALSE(StrategyTable::load(m_folder / "missing.table"));
    for (const Damage& damage : damages) {
        write(m_file, damage.apply(m_goodBytes));
        EXPECT_FALSE(StrategyTable::load(m_file)) << damage.what;
    }
}

TEST_F(TableFile, ADamagedFileIsBuiltAgainAndRewritten) {
    std::string damaged = m_goodBytes;
    damaged[1000] ^= 0x40;
    write(m_file, damaged);
    std::vector<double> shares;
    BuildOptions options;
    options.progress = [&](double share) { shares.push_back(share); };
    const auto found = StrategyTable::loadOrCompute(m_file, options);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->origin, StrategyTable::Origin::Computed);
    EXPECT_TRUE(found->saved);
    // The same table as the test run's first step built on two threads, here on one.
    EXPECT_EQ(bytes(m_file), m_goodBytes);
    EXPECT_EQ(StrategyTable::loadOrCompute(m_file)->origin, StrategyTable::Origin::Loaded);
    ASSERT_FALSE(shares.empty());
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_EQ(shares.back(), 1.0);
}

TEST_F(TableFile, AFailedSaveSaysSoAndLeavesNothingBehind) {
    write(m_folder / "not-a-folder", "x");
    EXPECT_FALSE(testTable().save(m_folder / "not-a-folder" / "strategy.table"));
    // A folder where the file should be: the new file is written, but cannot take its name.
    std::filesystem::create_directory(m_folder / "a-folder");
    EXPECT_FALSE(testTable().save(m_folder / "a-folder"));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a-folder", "good.table", "not-a-folder"}));
}

TEST(StrategyTable, StoppedBuildGivesNothingAndProgressRises) {
    std::atomic<bool> stop{false};
    std::vector<double> shares;
    BuildOptions options;
    options.stop = &stop;
    options.progress = [&](double share) {
        shares.push_back(share);
        if (share > 0.05) stop = true;
    };
    EXPECT_FALSE(StrategyTable::compute(options));
    ASSERT_FALSE(shares.empty());
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_LT(shares.back(), 1.0);
}

// Something other than a file where the table belongs: it is never waited on (a named pipe
// would hold the coach's thread, and the program's end with it), and the table is kept beside it
// (a link is replaced by the file itself) or only in memory (a pipe or a folder is left alone).
class TableInTheWay : public TableFile, public ::testing::WithParamInterface<InTheWay> {};

TEST_P(TableInTheWay, IsNeverWaitedOnAndLeftAloneOrReplaced) {
    ASSERT_TRUE(plant(GetParam(), m_file));
    const Watchdog watchdog("the table's file as " + describe(GetParam()));
    EXPECT_FALSE(StrategyTable::load(m_file));
    const bool link = GetParam() == InTheWay::DanglingLink;
    EXPECT_EQ(testTable().save(m_file), link);
    if (link) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(m_file)));
        EXPECT_EQ(bytes(m_file), m_goodBytes);
    } else {
        EXPECT_TRUE(stillThere(GetParam(), m_file));
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"good.table", "strategy.table"})) << "no temporary file stays";
}

INSTANTIATE_TEST_SUITE_P(Cases, TableInTheWay, ::testing::ValuesIn(quintabble::test::kInTheWay),
                         [](const auto& info) { return caseName(info.param); });

TEST_F(TableFile, TemporaryFilesOfAWriteCutShortGoWithTheNextWrite) {
    const std::string cut = m_goodBytes.substr(0, m_goodBytes.size() / 2);
    write(m_folder / "strategy.table.new-1234", cut);
    write(m_folder / "strategy.table.new-99", cut);
    // One that another copy is writing right now: it holds it locked.
    write(m_folder / "strategy.table.new-5678", cut);
    const int writing = ::open((m_folder / "strategy.table.new-5678").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);
    // Not of that pattern, or not a file: not ours to remove, and never opened to wait on.
    write(m_folder / "strategy.table.new-12ab", cut);
    write(m_folder / "other.table.new-1234", cut);
    ASSERT_TRUE(plant(InTheWay::NamedPipe, m_folder / "strategy.table.new-4321"));

    {
        const Watchdog watchdog("saving beside temporary files");
        ASSERT_TRUE(testTable().save(m_file));
    }
    ::close(writing);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"good.table", "other.table.new-1234", "strategy.table",
                                              "strategy.table.new-12ab", "strategy.table.new-4321",
                                              "strategy.table.new-5678"}));
    EXPECT_EQ(bytes(m_file), m_goodBytes);
}

} // namespace
