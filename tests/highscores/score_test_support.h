/*
 * Test helpers for the high-score tests. The PrintTo overloads sit in quintabble, beside
 * ScoreEntry and ScoreTable, so gtest finds them by argument-dependent lookup when an assertion
 * fails. TempFolder, readBytes and writeBytes give each test a private folder and byte-for-byte
 * file access.
 */
#pragma once
// Helpers of the high-score tests: a temporary folder, file bytes, and readable tables in
// failure messages.

#include "highscores/score_table.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>

namespace quintabble {

inline void PrintTo(const ScoreEntry& entry, std::ostream* out) {
    *out << "{\"" << entry.name << "\", \"" << entry.date << "\", \"" << entry.score << "\"}";
}

inline void PrintTo(const ScoreTable& table, std::ostream* out) {
    *out << "won " << table.MeGamesWon << "/" << table.PCGamesWon << ":";
    for (int i = 0; i < kTableEntries; ++i) {
        // Rows equal to a default entry are skipped, and a row flagged in isNew gets a star, as in
        // "won 1/0: 0*={"Ann", "5/6/2024", "250"}".
        if (table.entries[i] == ScoreEntry{}) continue;
        *out << " " << i << (table.isNew[i] ? "*" : "") << "=";
        PrintTo(table.entries[i], out);
    }
}

} // namespace quintabble

namespace quintabble::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        // Each folder gets a name with a number from random_device, so tests running side by side
        // get separate folders.
        m_path = std::filesystem::temp_directory_path() / ("quintabble-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // Uses the error_code overload so a failed removal cannot throw from the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    // Copies are deleted so that no two objects remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    // trunc replaces any earlier contents completely.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace quintabble::test
