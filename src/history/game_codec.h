#pragma once
// A finished game as the history keeps it, and its decisions packed small. Both sides' turns go
// into a few bytes each: the number of rolls and holds, the line, each roll's five faces in two
// bytes (a number below 6^5) and each hold in one (a bit a die). The columns a turn began and
// ended with are not stored: each turn begins where the side's last one ended, and its end is the
// line scored with the last roll's dice, which the scoring rules give again when the game is read.

#include "coach/review.h"
#include "scoring/scorecard.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quintabble::history {

// Who rolled the higher die and so played first in every round.
enum class Starter { Player, Computer };

struct FinishedGame {
    std::int64_t playedAt = 0; // when it ended, in seconds since 1970 (UTC)
    Starter starter = Starter::Player;
    Column player{}; // the player's column as the game ended
    Column pc{};     // the computer's
    coach::GameRecord record;
    long playerTotal() const { return player[kRows].value(); }
    long pcTotal() const { return pc[kRows].value(); }
};

// The turns of both sides, packed. Turns whose columns do not follow one from the other (each
// turn beginning where the side's last one ended, the first on an empty column) are packed all
// the same; they do not read back the same.
std::string packDecisions(const coach::GameRecord& record);
// The record again, every column worked out by the scoring rules; nothing when the bytes are none
// that packDecisions() makes (another version, cut short, a die of seven, a line scored twice).
std::optional<coach::GameRecord> unpackDecisions(std::string_view bytes);

// A column's 19 cells as text, joined by commas, and back (nothing unless there are 19).
std::string columnText(const Column& column);
std::optional<Column> columnFromText(std::string_view text);

// Turns of a side whose last roll was five of a kind, and whether its upper lines earned the bonus.
int fivesOf(const std::vector<coach::TurnRecord>& turns);
bool upperBonus(const Column& column);

} // namespace quintabble::history
