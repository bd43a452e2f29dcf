#pragma once
// The report of a high-score table that could not be written, in the player's language: the
// engine says what went wrong by the catalogue's entries and their arguments, and this words it.
// A reason the translations do not know (a rare system error) keeps the engine's English words.

#include "highscores/high_scores.h"

#include <QString>

namespace quintabble {

QString writeReportText(const WriteReport& report);

} // namespace quintabble
