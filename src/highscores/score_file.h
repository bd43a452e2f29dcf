#pragma once
// The high-score file, "Quintabble.sco": 17 lines of double-quoted fields joined by commas, each
// line ending in CR LF. Line 1 holds the two win counters, lines 2-17 the sixteen entries as
// name, date, score. Names are written as UTF-8; a file that is not valid UTF-8 was written by an
// older copy of the game and is read as Windows-1252.
//
// The reader takes whatever it finds and never fails: at most the first 50 fields of at most
// kMaxScoreFileBytes, a field missing from a short file stays empty (a counter keeps "0").
// The writer keeps every text to kMaxTextLength characters and replaces the file in one step: a
// new file beside it, flushed to the disk, then renamed over it. A crash or a full disk leaves
// the old table, never a part of the new one.

#include "highscores/score_table.h"
#include "highscores/write_reason.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintabble {

inline constexpr char kScoreFileName[] = "Quintabble.sco";
// Two counters and sixteen entries of three fields.
constexpr std::size_t kScoreFileFields = 2 + kTableEntries * 3;
// The longest text a field is written with, in characters; the name box takes no more. (Older
// copies of the game had no limit: their files may hold longer names, which read as they are.)
constexpr std::size_t kMaxTextLength = 32;
// Nothing beyond this is read. The writer's largest table is 50 fields of 32 characters of at most
// 4 bytes: under 7 KB. Before the limit a name could be 32,767 characters of up to 3 bytes, so
// sixteen of them made a file of about 1.6 MB. Both read whole.
constexpr std::size_t kMaxScoreFileBytes = 4 * 1024 * 1024;

// The fields of the file's text in order, at most kScoreFileFields of them. A field in double
// quotes is the text between the quotes; any other field is the text up to the next comma or
// line end, without trailing blanks. Fields end at a comma or at a line end (CR LF, LF or CR);
// empty lines are skipped.
std::vector<std::string> readScoreFields(std::string_view text);

// The table in a file's bytes (decoded as described above).
ScoreTable parseScoreFile(std::string_view bytes);

// The exact bytes of the file for a table, every text as storableText() makes it, so that every
// text reads back as written.
std::string formatScoreFile(const ScoreTable& table);

// A text as it can be stored: double quotes become apostrophes, line breaks blanks, and it ends
// after kMaxTextLength characters.
std::string storableText(std::string_view text);

// The table in the file at `path`; nullopt when there is no file to read (missing, a
// directory, not a regular file, or not readable).
std::optional<ScoreTable> loadScoreFile(const std::filesystem::path& path);

// What became of a write.
struct SaveResult {
    bool saved = false;
    // The folder cannot take a new file (read-only, full, not ours): another folder may.
    bool folderRefused = false;
    std::string why;         // what went wrong, for the user
    WriteReason reason = {}; // the same, by what it says
    explicit operator bool() const { return saved; }
};

// Writes the table to `path` as every file of the program that must survive a crash is written
// (platform/durable_file.h): a new file beside it, flushed to the disk and renamed over it, after
// the new files that interrupted writes left behind are removed; creates the folder if needed. A
// symbolic link at `path` is replaced by the file, its target left alone; anything else that is
// not a regular file is left alone and the write refused. On failure the old file is untouched and
// nothing new stays behind.
SaveResult saveScoreFile(const std::filesystem::path& path, const ScoreTable& table);

// --- text encoding -------------------------------------------------------------------------
bool isValidUtf8(std::string_view bytes);
std::string windows1252ToUtf8(std::string_view bytes);
// The length of `bytes` without a UTF-8 sequence cut off at its end (for a read that stopped
// at a size limit).
std::size_t withoutCutUtf8Tail(std::string_view bytes);

} // namespace quintabble
