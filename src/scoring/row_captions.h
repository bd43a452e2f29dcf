#pragma once
// The caption that names each scorecard row on the game screen: "ONES" to "GRAND TOTAL", with the
// product name on the five-of-a-kind line. Screen readers, the coach's hint and the game review
// name the lines by it too.

#include "scoring/scorecard.h"

namespace quintabble {

inline constexpr Arr1<const char*, kRows> kRowCaption{"",
                                                      "ONES",
                                                      "TWOS",
                                                      "THREES",
                                                      "FOURS",
                                                      "FIVES",
                                                      "SIXES",
                                                      "TOTAL",
                                                      "BONUS if 63 or over",
                                                      "TOTAL OF UPPER SECTION",
                                                      "THREE OF A KIND",
                                                      "FOUR OF A KIND",
                                                      "FULL HOUSE",
                                                      "LOW STRAIGHT",
                                                      "HIGH STRAIGHT",
                                                      "Quintabble",
                                                      "CHANCE",
                                                      "TOTAL OF LOWER SECTION",
                                                      "UPPER SECTION",
                                                      "GRAND TOTAL"};

} // namespace quintabble
