/*
 * Scores the dice on the chosen line for the side whose turn it is, then copies the scored counts,
 * points, bonus and messages into the screen model and writes the scored column back to that
 * side's cells.
 */
#include "game/calc_score.h"

#include "scoring/line_scoring.h"

namespace quintabble {

void CalcScore(GameScreenModel& m) {
    const bool human = m.Player == Side::Me;
    const ScoredLine scored = scoreLine(human ? m.UserCard : m.card.PCScore, m.DiceValue, m.SelectedLine);

    for (int f = 1; f <= kFaces; ++f) m.FaceCount[f] = scored.faceCount[f];
    m.LineScore = scored.lineScore;
    m.ExtraBonus = scored.extraBonus;
    if (const auto bonusText = scored.bonusMessage()) m.Message[3] = *bonusText;
    scored.writeScoreMessage(m.Message[2]);
    // The lower lines' messages carry their points; the upper lines' are whole texts.
    static constexpr const char* kLowerLineMessages[] = {"score.line.10", "score.line.11", "score.line.12",
                                                         "score.line.13", "score.line.14", "score.line.15",
                                                         "score.line.16"};
    // Only lower lines get a numbered message, keyed by their offset from ThreeOfAKind, so
    // ThreeOfAKind itself takes "score.line.10"; upper lines keep the text written just above.
    if (m.SelectedLine >= Row::ThreeOfAKind && m.SelectedLine <= Row::Chance)
        m.MessageNumber[2] = {m.Message[2], kLowerLineMessages[m.SelectedLine - Row::ThreeOfAKind], scored.lineScore};
    // The turn code takes CardWork as the final column once the line is confirmed.
    m.CardWork = scored.column;
    (human ? m.card.UserScore : m.card.PCScore) = scored.column;
}

} // namespace quintabble
