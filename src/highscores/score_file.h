#pragma once
// The high-score file, "Quintabble.sco": 17 lines of double-quoted fields joined by commas, each
// line ending in CR LF. Line 1 holds the two win counters, lines 2-17 the sixteen entries as
// name, date, score. Names are written as UTF-8; a file that is not valid UTF-8 was written by an
// older copy of the game and is read as Windows-1252.
//
// The reader takes whatever it finds and never fails: at most the first 50 fields of at most
// kMaxScoreFileBytes, a field missing from a short file stays empty (a counter keeps "0").
// The writer replaces the file in one step, so a crash or a full disk leaves the old table.

#include "highscores/score_table.h"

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
// A table of sixteen ordinary entries takes well under 1 KiB; nothing beyond this is read.
constexpr std::size_t kMaxScoreFileBytes = 8 * 1024;

// The fields of the file's text in order, at most kScoreFileFields of them. A field in double
// quotes is the text between the quotes; any other field is the text up to the next comma or
// line end, without trailing blanks. Fields end at a comma or at a line end (CR LF, LF or CR);
// empty lines are skipped.
std::vector<std::string> readScoreFields(std::string_view text);

// The table in a file's bytes (decoded as described above).
ScoreTable parseScoreFile(std::string_view bytes);

// The exact bytes of the file for a table. A double quote in a text becomes an apostrophe and a
// line break a blank, so every text reads back as written.
std::string formatScoreFile(const ScoreTable& table);

// A text as it can be stored: double quotes become apostrophes, line breaks blanks.
std::string storableText(std::string_view text);

// The table in the file at `path`; nullopt when there is no file to read (missing, a
// directory, not a regular file, or not readable).
std::optional<ScoreTable> loadScoreFile(const std::filesystem::path& path);

// Writes a new file beside `path` and renames it over `path`; creates the folder if needed.
// False, with the old file untouched, when anything fails.
bool saveScoreFile(const std::filesystem::path& path, const ScoreTable& table);

// --- text encoding -------------------------------------------------------------------------
bool isValidUtf8(std::string_view bytes);
std::string windows1252ToUtf8(std::string_view bytes);
// The length of `bytes` without a UTF-8 sequence cut off at its end (for a read that stopped
// at a size limit).
std::size_t withoutCutUtf8Tail(std::string_view bytes);

} // namespace quintabble
