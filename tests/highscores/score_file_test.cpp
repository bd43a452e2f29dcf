/*
 * Tests the score file. formatScoreFile turns a ScoreTable into seventeen quoted CRLF lines: two
 * counters, then sixteen lines of name, date and score. readScoreFields and parseScoreFile read
 * such text back loosely, and loadScoreFile and saveScoreFile carry it to and from disk. The
 * writer tests pin exact bytes and how storableText cuts texts; the reader tests pin field
 * splitting, the fifty-field cap, defaults for short input and the UTF-8 or Windows-1252 choice
 * for names. The on-disk tests use a fixture whose TempFolder holds the file and check what each
 * save leaves in that folder.
 */
#include "highscores/score_file.h"

#include "score_test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace quintabble;
using quintabble::test::readBytes;
using quintabble::test::TempFolder;
using quintabble::test::writeBytes;

namespace {

// One unused entry as the writer emits it: three empty quoted fields and a CRLF.
const std::string kEmptyLine = "\"\",\"\",\"\"\r\n";

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Every entry is filled so a round trip can compare all fields. Dates cycle through days 1 to 9 (i
// = 9 gives "03/01/2024") and scores fall from 400 at i = 0 to 250 at i = 15. Entries 3 and 4
// carry multi-byte UTF-8 names.
ScoreTable sampleTable() {
    ScoreTable table;
    table.MeGamesWon = "12";
    table.PCGamesWon = "7";
    for (int i = 0; i < kTableEntries; ++i)
        table.entries[i] = {"Player " + std::to_string(i), "03/0" + std::to_string(i % 9 + 1) + "/2024",
                            std::to_string(400 - 10 * i)};
    table.entries[3].name = "Zoë Ångström";
    table.entries[4].name = "€uro ☺";
    return table;
}

} // namespace

TEST(ScoreFileWriter, WritesSeventeenQuotedLinesEndingInCrLf) {
    ScoreTable table;
    table.MeGamesWon = "3";
    table.PCGamesWon = "1";
    table.entries[0] = {"Ann", "1/2/2024", "250"};
    table.entries[1] = {"PC", "1/2/2024", "180"};
    const std::string expected =
        "\"3\",\"1\"\r\n\"Ann\",\"1/2/2024\",\"250\"\r\n\"PC\",\"1/2/2024\",\"180\"\r\n" + repeat(kEmptyLine, 14);
    EXPECT_EQ(formatScoreFile(table), expected);
}

TEST(ScoreFileWriter, ClearedTableIsZeroCountersAndSixteenEmptyLines) {
    ScoreTable table = sampleTable();
    // clear must reset the counters to "0" and blank all sixteen entries, not only drop the filled
    // ones.
    table.clear();
    EXPECT_EQ(formatScoreFile(table), "\"0\",\"0\"\r\n" + repeat(kEmptyLine, 16));
}

TEST(ScoreFileWriter, NoTextCanBreakTheFile) {
    // A double quote or a line break inside a text would shift every later field.
    ScoreTable table;
    table.entries[0] = {"Al \"Ace\" B", "1/2/2024", "250"};
    table.entries[1] = {"two\r\nlines", "x\ny", "9"};
    const std::string bytes = formatScoreFile(table);
    // The first 52 bytes are the 9-byte counter line, the 31-byte first entry and the 12-byte
    // quoted second name. The quotes became apostrophes, and the CR and the LF each became a
    // space, hence the two spaces in "two  lines".
    EXPECT_EQ(bytes.substr(0, 52), "\"0\",\"0\"\r\n\"Al 'Ace' B\",\"1/2/2024\",\"250\"\r\n\"two  lines\"");
    const ScoreTable back = parseScoreFile(bytes);
    EXPECT_EQ(back.entries[0].name, "Al 'Ace' B");
    EXPECT_EQ(back.entries[1], (ScoreEntry{"two  lines", "x y", "9"}));
    // The third entry stays empty, so the cleaned texts did not spill into later fields.
    EXPECT_EQ(back.entries[2], ScoreEntry{});
}

TEST(ScoreFileReader, ReadsBackWhatWasWritten) {
    const ScoreTable table = sampleTable();
    EXPECT_EQ(parseScoreFile(formatScoreFile(table)), table);
}

struct FieldCase {
    const char* what;
    // GoogleTest calls this to print a failing parameter, so the description stands in for the raw
    // bytes.
    friend void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.what; }
    std::string text;
    std::vector<std::string> fields;
};

class ReadFields : public testing::TestWithParam<FieldCase> {};

// readScoreFields returns a flat list that ignores line structure, which is why each case lists
// counters and entry fields in one vector.
TEST_P(ReadFields, SplitsAsTheFileIsRead) { EXPECT_EQ(readScoreFields(GetParam().text), GetParam().fields); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFields,
    testing::Values(
        FieldCase{"quoted", "\"1\",\"2\"\r\n\"a b\",\"\",\"3\"\r\n", {"1", "2", "a b", "", "3"}},
        FieldCase{"unquoted, blanks trimmed", " 12 , 7 \r\nAnn,1/2/24,250", {"12", "7", "Ann", "1/2/24", "250"}},
        FieldCase{"text after the closing quote ignored", "\"ab\"cd,\"x\"", {"ab", "x"}},
        FieldCase{"a quote inside an unquoted field kept", "ab\"c,d", {"ab\"c", "d"}},
        FieldCase{"LF line ends", "\"1\",\"2\"\n\"a\",\"b\",\"c\"\n", {"1", "2", "a", "b", "c"}},
        FieldCase{"CR line ends", "\"1\",\"2\"\r\"a\"\r", {"1", "2", "a"}},
        FieldCase{"empty lines skipped", "\r\n\"1\",\"2\"\r\n\r\n  \n\"a\"\r\n", {"1", "2", "a"}},
        FieldCase{"unclosed quote ends at the line end", "\"abc\r\n\"d\"", {"abc", "d"}},
        FieldCase{"comma before the line end: an empty field", "\"a\",\r\n\"b\"", {"a", "", "b"}},
        FieldCase{"no line end at the end", "\"1\",\"2\"", {"1", "2"}},
        FieldCase{
            "control and high bytes kept", std::string("\"a\0b\",\x01\xff", 8), {std::string("a\0b", 3), "\x01\xff"}},
        FieldCase{"nothing", "", {}}),
    [](const testing::TestParamInfo<FieldCase>& info) { return "case" + std::to_string(info.index); });

TEST(ScoreFileReader, StopsAfterFiftyFields) {
    std::string text;
    for (int i = 0; i < 80; ++i) text += "\"" + std::to_string(i) + "\",";
    const std::vector<std::string> fields = readScoreFields(text);
    // Fifty is two counters plus sixteen entries of three fields. The 80 fields written here give
    // "0" to "49" and drop the rest.
    ASSERT_EQ(fields.size(), 50u);
    EXPECT_EQ(fields.back(), "49");
}

TEST(ScoreFileReader, ShortFileLeavesTheRestEmptyAndCountersAtZero) {
    // The file ends after the date, so the first entry's score and every later entry stay empty.
    const ScoreTable counters = parseScoreFile("\"4\",\"5\"\r\n\"Ann\",\"1/2/24\"");
    EXPECT_EQ(counters.MeGamesWon, "4");
    EXPECT_EQ(counters.PCGamesWon, "5");
    EXPECT_EQ(counters.entries[0], (ScoreEntry{"Ann", "1/2/24", ""}));
    EXPECT_EQ(counters.entries[1], ScoreEntry{});

    const ScoreTable nothing = parseScoreFile("");
    EXPECT_EQ(nothing, ScoreTable{});
    // A table read from nothing keeps counters of "0", matching a default-built ScoreTable.
    EXPECT_EQ(nothing.MeGamesWon, "0");
}

struct EncodingCase {
    const char* what;
    friend void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.what; }
    std::string bytes; // the name field as stored
    std::string name;  // as UTF-8
};

class NameEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(NameEncoding, NamesReadAsUtf8OrElseWindows1252) {
    // The parameter bytes sit in the name field of a one-entry file, so the encoding check sees
    // only that name.
    const std::string file = "\"0\",\"0\"\r\n\"" + GetParam().bytes + "\",\"d\",\"5\"\r\n";
    EXPECT_EQ(parseScoreFile(file).entries[0].name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameEncoding,
    testing::Values(EncodingCase{"UTF-8", "Jos\xC3\xA9 \xE2\x82\xAC", "José €"},
                    EncodingCase{"Windows-1252", "Jos\xE9 \x80 \x9C \xFF", "José € œ ÿ"},
                    EncodingCase{"unassigned 1252 bytes keep their code", "\x81\x8D", "\xC2\x81\xC2\x8D"},
                    // One byte that is not UTF-8 makes the whole file an old one.
                    EncodingCase{"mixed", "\xC3\xA9\xE9", "Ã©é"},
                    EncodingCase{"overlong UTF-8 is not UTF-8", "\xC0\xAF", "À¯"},
                    EncodingCase{"UTF-16 surrogate is not UTF-8", "\xED\xA0\x80", "í\xC2\xA0\xE2\x82\xAC"}));

// Without skipping the mark, the first counter would hold the mark's bytes before the "3".
TEST(ScoreFileReader, SkipsAByteOrderMark) { EXPECT_EQ(parseScoreFile("\xEF\xBB\xBF\"3\",\"4\"\r\n").MeGamesWon, "3"); }

class ScoreFileOnDisk : public testing::Test {
protected:
    TempFolder folder;
    // GoogleTest builds a new fixture for each test, so every test gets its own TempFolder and
    // path.
    std::filesystem::path file = folder / kScoreFileName;
};

TEST_F(ScoreFileOnDisk, NoFileOrAFolderIsNoTable) {
    EXPECT_FALSE(loadScoreFile(file).has_value());
    // A folder standing at the file's path must give no table rather than an empty one.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(loadScoreFile(file).has_value());
}

TEST_F(ScoreFileOnDisk, AHugeFileIsReadOnlyAsFarAsTheLimit) {
    // One enormous name of "é"s: the read stops at the limit without splitting a character,
    // so the file still counts as UTF-8 and nothing after the cut is seen.
    writeBytes(file, "\"1\",\"2\"\r\n\"" + repeat("\xC3\xA9", 3'000'000) + "\",\"d\",\"300\"\r\n");
    const std::optional<ScoreTable> table = loadScoreFile(file);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->MeGamesWon, "1");
    const std::string& name = table->entries[0].name;
    // The name ends within 20 bytes of the read limit. Because the cut keeps whole two-byte
    // characters, the name is still an exact run of "é" and the score after it is never reached.
    EXPECT_GT(name.size(), kMaxScoreFileBytes - 20);
    EXPECT_LE(name.size(), kMaxScoreFileBytes);
    EXPECT_EQ(name, repeat("\xC3\xA9", static_cast<int>(name.size() / 2)));
    EXPECT_EQ(table->entries[0].score, "");
}

TEST_F(ScoreFileOnDisk, BinaryJunkStillGivesATable) {
    std::string junk;
    // Bytes such as 7, 138, 13, ... (i = 0, 1, 2) cover the whole byte range. The test only
    // expects that some table comes back.
    for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
    writeBytes(file, junk);
    EXPECT_TRUE(loadScoreFile(file).has_value());
}

TEST_F(ScoreFileOnDisk, SaveCreatesTheFolderAndReplacesTheFileLeavingNothingElse) {
    const std::filesystem::path nested = folder / "a" / "b" / kScoreFileName;
    // Saving into a path whose folders do not exist yet must create them. The second save then
    // replaces the first file.
    ASSERT_TRUE(saveScoreFile(nested, ScoreTable{}));
    ScoreTable table = sampleTable();
    ASSERT_TRUE(saveScoreFile(nested, table));
    EXPECT_EQ(readBytes(nested), formatScoreFile(table));
    // Exactly one entry in the folder means no temporary file is left beside the score file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(nested.parent_path()), {}), 1);
}

TEST_F(ScoreFileOnDisk, AFailedWriteLeavesTheOldFileWhole) {
    const ScoreTable old = sampleTable();
    ASSERT_TRUE(saveScoreFile(file, old));
    const std::string before = readBytes(file);

    // A file-size limit below the new file's size fails the write part-way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, writing past the size limit fails the write call instead of ending the
    // test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 100 bytes is below the size of this formatted table, whose seventeen lines alone exceed it.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ScoreTable bigger = old;
    bigger.entries[0].name = repeat("x", 500);
    const bool written = saveScoreFile(file, bigger).saved;
    // The limit and the handler are restored before any EXPECT, so later writes in the process are
    // not capped.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(file), before);
    // A single entry shows the failed save removed its partial temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(ScoreFileOnDisk, AFolderInTheFilesPlaceIsNotReplaced) {
    std::filesystem::create_directories(file / "inside");
    // A save must not delete a non-empty folder to put the file there. The inner folder is still
    // checked after the save.
    EXPECT_FALSE(saveScoreFile(file, ScoreTable{}));
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// --- the limit on texts -----------------------------------------------------------------------

TEST(ScoreFileWriter, CutsEveryTextAfterItsLastCharacterThatFits) {
    const std::string euros = repeat("\xE2\x82\xAC", 40); // 40 three-byte characters
    // The limit counts characters, not bytes. For the 40 euros and the 20 "ab" pairs to both hold,
    // kMaxTextLength must be 32.
    EXPECT_EQ(storableText(euros), repeat("\xE2\x82\xAC", static_cast<int>(kMaxTextLength)));
    EXPECT_EQ(storableText(repeat("ab", 20)), repeat("ab", 16));
    EXPECT_EQ(storableText(repeat("x", kMaxTextLength)), repeat("x", kMaxTextLength));
    // The same cleaning as in the written file: quotes to apostrophes, CR and LF each to a space.
    EXPECT_EQ(storableText("Al \"Ace\"\r\n"), "Al 'Ace'  ");
}

TEST(ScoreFileReader, ReadsTheLargestTableTheWriterMakes) {
    // Every field as long as the writer lets it be, in characters of four bytes.
    const std::string longest = repeat("\xF0\x9F\x8E\xB2", static_cast<int>(kMaxTextLength));
    ScoreTable table;
    table.MeGamesWon = table.PCGamesWon = longest;
    for (ScoreEntry& entry : table.entries) entry = {longest, longest, longest};
    const std::string bytes = formatScoreFile(table);
    // Fifty fields of 32 four-byte characters, plus quotes, commas and CRLFs, come to about 6,568
    // bytes.
    EXPECT_LT(bytes.size(), 8u * 1024);
    EXPECT_LT(bytes.size() * 100, kMaxScoreFileBytes) << "the reader's guard stands well above it";
    EXPECT_EQ(parseScoreFile(bytes), table);

    // Anything longer is cut as it is written, so no table can outgrow that.
    ScoreTable longer = table;
    for (ScoreEntry& entry : longer.entries) entry.name += "more";
    // The added "more" falls past the 32-character cut, so the output is byte for byte unchanged.
    EXPECT_EQ(formatScoreFile(longer), bytes);
}

TEST_F(ScoreFileOnDisk, AFileFromBeforeTheLimitReadsWhole) {
    // Before the name box had a limit, it took 32,767 characters: sixteen such names of
    // three-byte characters are the largest table an older copy could write.
    ScoreTable old;
    old.MeGamesWon = "41";
    old.PCGamesWon = "37";
    for (int i = 0; i < kTableEntries; ++i)
        old.entries[i] = {std::string(1, static_cast<char>('A' + i)) + repeat("\xE2\x82\xAC", 32'766), "01/02/2019",
                          std::to_string(300 - i)};
    std::string bytes = "\"41\",\"37\"\r\n";
    // The bytes are assembled by hand because formatScoreFile would cut these names.
    for (const ScoreEntry& entry : old.entries)
        bytes += "\"" + entry.name + "\",\"" + entry.date + "\",\"" + entry.score + "\"\r\n";
    ASSERT_GT(bytes.size(), 1'500'000u);
    writeBytes(file, bytes);

    const std::optional<ScoreTable> read = loadScoreFile(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, old);
    // Written again, every entry keeps its place and score; the names are cut to the limit.
    ASSERT_TRUE(saveScoreFile(file, *read));
    const std::optional<ScoreTable> again = loadScoreFile(file);
    ASSERT_TRUE(again.has_value());
    for (int i = 0; i < kTableEntries; ++i) {
        EXPECT_EQ(again->entries[i].score, old.entries[i].score);
        // The rewritten names equal storableText of the old ones: their first 32 characters.
        EXPECT_EQ(again->entries[i].name, storableText(old.entries[i].name));
    }
}

// --- what stands at the file's place ------------------------------------------------------------

TEST_F(ScoreFileOnDisk, StaleTemporaryFilesGoWithTheNextWrite) {
    const std::string name = kScoreFileName;
    // Files matching the score file name, a dot, digits and ".new" stand for temporaries left by
    // an interrupted save.
    for (const std::string& debris : {name + ".123.new", name + ".9.new"}) writeBytes(folder / debris, "partial");
    // Not of the program's own pattern, or not a regular file: left alone.
    const std::vector<std::string> kept{name + ".12a.new", name + ".5.old", "other.7.new", name + ".new"};
    for (const std::string& other : kept) writeBytes(folder / other, "x");
    // A folder that matches the temporary pattern is kept because it is not a regular file.
    std::filesystem::create_directory(folder / (name + ".44.new"));

    ASSERT_TRUE(saveScoreFile(file, sampleTable()));
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    std::set<std::string> expected(kept.begin(), kept.end());
    // Only the new score file joins what was kept. Both numbered regular ".new" files are gone.
    expected.insert({name, name + ".44.new"});
    EXPECT_EQ(left, expected);
}

TEST_F(ScoreFileOnDisk, ALinkIsReplacedAndItsTargetLeftAlone) {
    const std::filesystem::path target = folder / "elsewhere.sco";
    writeBytes(target, formatScoreFile(sampleTable()));
    std::filesystem::create_symlink(target, file);
    // Reading follows the link to its target's contents.
    EXPECT_EQ(loadScoreFile(file), sampleTable()) << "read through the link";

    ASSERT_TRUE(saveScoreFile(file, ScoreTable{}));
    // The save puts a regular file where the link was instead of writing through it.
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(readBytes(file), formatScoreFile(ScoreTable{}));
    EXPECT_EQ(readBytes(target), formatScoreFile(sampleTable()));
}

TEST_F(ScoreFileOnDisk, ANamedPipeIsNeitherReadNorReplaced) {
    // mkfifo puts a named pipe at the file's path. With no writer, opening it for reading the
    // usual way would block.
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    // Nobody writes into the pipe: a read that waited for a writer would never end.
    EXPECT_FALSE(loadScoreFile(file).has_value());
    const SaveResult result = saveScoreFile(file, sampleTable());
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.folderRefused);
    // The result carries a reason text, and folderRefused stays false because the folder itself
    // was usable.
    EXPECT_EQ(result.why, "it is not a regular file");
    EXPECT_TRUE(std::filesystem::is_fifo(file));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}
