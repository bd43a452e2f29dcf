// Which line the computer scores. The made-hand rules run after every roll: a hand worth scoring
// is scored at once (which ends the rolling), and on the first two rolls some made hands are
// kept to draw for better. After the third roll with nothing chosen, the end-of-turn choice
// picks the line that does least harm, even at zero points.
//
// Each rule is one block, in the order they are tried; where several set the line, the later
// one stands.

#include "computer/rule_book.h"

namespace quintabble {

void RuleBook::MadeHandRules() {
    int& line = SelectedLine;
    const bool lastRoll = RollCount == 3;

    // M1. Five of a kind: the last entry that applies stands, so in priority order it is five of
    // a kind, the face's own line, the high straight, for sixes four then three of a kind, the
    // highest open of low straight, full house, four and three of a kind, chance, and last of all
    // the highest open upper line.
    if (const int f = FaceCount.faceShown(5); f != 0) {
        for (int r = Row::Ones; r <= Row::Sixes; ++r)
            if (lineOpen(r)) line = r;
        if (lineOpen(Row::Chance)) line = Row::Chance;
        for (int r = Row::ThreeOfAKind; r <= Row::LowStraight; ++r)
            if (lineOpen(r)) line = r;
        if (lineOpen(Row::ThreeOfAKind) && f == 6) line = Row::ThreeOfAKind;
        if (lineOpen(Row::FourOfAKind) && f == 6) line = Row::FourOfAKind;
        if (lineOpen(Row::HighStraight)) line = Row::HighStraight;
        if (lineOpen(f)) line = f;
        if (lineOpen(Row::FiveOfAKind)) line = Row::FiveOfAKind;
    }

    // M2. Full house: three of one face and two of another (five of a kind does not count).
    if (lineOpen(Row::FullHouse) && fullHouse(FaceCount, FiveOfAKind::DoesNotCount)) line = Row::FullHouse;

    // M3. High straight.
    if (lineOpen(Row::HighStraight) && highStraight(FaceCount)) line = Row::HighStraight;

    // M4. Four of a kind: kept to draw for the fifth when the face is worth it; on the last roll
    // scored on its own line before four of a kind before three of a kind.
    if (line == 0) {
        if (const int f = FaceCount.faceShown(4); f != 0) {
            if (!lastRoll) {
                if (FourWanted[f] == 1 || FaceWanted[f] == 1) {
                    HoldFace(f);
                    HoldDecided = true;
                }
            } else {
                if (lineOpen(Row::ThreeOfAKind)) line = Row::ThreeOfAKind;
                if (lineOpen(Row::FourOfAKind)) line = Row::FourOfAKind;
                if (lineOpen(f)) line = f;
            }
        }
    }

    // M5. Low straight: scored at once on the last roll or when the high straight is gone,
    // otherwise its four faces are kept to draw for the high straight.
    if (line == 0 && !HoldDecided && lineOpen(Row::LowStraight)) {
        if (const int low = lowStraightStart(FaceCount); low != 0) {
            if (lastRoll || !lineOpen(Row::HighStraight)) {
                line = Row::LowStraight;
            } else {
                HoldRun(low, low + 3);
                HoldDecided = true;
            }
        }
        ResetFaceLeft();
    }

    // M6. Three of a kind: kept on the first two rolls when the face is wanted; on the last roll
    // scored as three of a kind, or on its upper line when that keeps the bonus in reach (the
    // forecast counted four dice there) or the bonus is lost anyway.
    if (line == 0 && !HoldDecided) {
        if (const int f = FaceCount.faceShown(3); f != 0) {
            if (!lastRoll) {
                if (FaceWanted[f] == 1) {
                    HoldFace(f);
                    HoldDecided = true;
                }
            } else {
                if (lineOpen(Row::ThreeOfAKind)) line = Row::ThreeOfAKind;
                if (lineOpen(f) && (UpperForecast - f >= 63 || BonusInReach == 0)) line = f;
            }
        }
    }
}

namespace {
// E2's lower lines, the later one open overriding the earlier.
constexpr int kSacrificeOrder[] = {Row::LowStraight, Row::ThreeOfAKind, Row::FullHouse,
                                   Row::FourOfAKind, Row::HighStraight, Row::FiveOfAKind};
} // namespace

void RuleBook::EndOfTurnChoice() {
    int& line = SelectedLine;

    // E1. Upper-line fit: the open upper line with the best forecast, preferring one that the
    // dice score on; taken when that keeps the bonus in reach or the bonus is lost anyway.
    // Ties go to the higher face.
    int UpperPick = 0;
    int UpperPickAny = 0;
    int best = 0;
    int bestAny = 0;
    for (int f = 1; f <= 6; ++f) {
        if (!lineOpen(f)) continue;
        const int s = forecastOf(f);
        if (FaceCount[f] > 0 && s >= best) {
            best = s;
            UpperPick = f;
        }
        if (s >= bestAny) {
            bestAny = s;
            UpperPickAny = f;
        }
    }
    if (best >= 63 || BonusInReach == 0) {
        if (UpperPickAny != 0) line = UpperPickAny;
        if (UpperPick != 0) line = UpperPick;
    }

    // E2. Sacrifice order, the later step overriding the earlier: chance first, then an upper
    // line with dice while at least two upper lines are open, then the first open of five of a
    // kind, high straight, four of a kind, full house, three of a kind, low straight, and last the
    // best upper line without dice.
    if (line == 0) {
        line = UpperPickAny;
        for (const int r : kSacrificeOrder)
            if (lineOpen(r)) line = r;
        int upperFilled = 0;
        for (int f = 1; f <= 6; ++f) upperFilled += lineOpen(f) ? 0 : 1;
        if (UpperPick != 0 && upperFilled <= 4) line = UpperPick;
        if (lineOpen(Row::Chance)) line = Row::Chance;
    }
}

} // namespace quintabble
