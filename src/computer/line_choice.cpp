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

    // M1. Five of a kind: the last entry that applies stands, so in priority order it is 15,
    // the face's own line, 14, for sixes 11 then 10, the highest open of 13/12/11/10, chance,
    // and last of all the highest open upper line.
    if (const int f = FaceCount.faceShown(5); f != 0) {
        for (int r = 1; r <= 6; ++r)
            if (lineOpen(r)) line = r;
        if (lineOpen(16)) line = 16;
        for (int r = 10; r <= 13; ++r)
            if (lineOpen(r)) line = r;
        if (lineOpen(10) && f == 6) line = 10;
        if (lineOpen(11) && f == 6) line = 11;
        if (lineOpen(14)) line = 14;
        if (lineOpen(f)) line = f;
        if (lineOpen(15)) line = 15;
    }

    // M2. Full house: three of one face and two of another (five of a kind does not count).
    if (lineOpen(12) && fullHouse(FaceCount, FiveOfAKind::DoesNotCount)) line = 12;

    // M3. High straight.
    if (lineOpen(14) && highStraight(FaceCount)) line = 14;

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
                if (lineOpen(10)) line = 10;
                if (lineOpen(11)) line = 11;
                if (lineOpen(f)) line = f;
            }
        }
    }

    // M5. Low straight: scored at once on the last roll or when the high straight is gone,
    // otherwise its four faces are kept to draw for the high straight.
    if (line == 0 && !HoldDecided && lineOpen(13)) {
        if (const int low = lowStraightStart(FaceCount); low != 0) {
            if (lastRoll || !lineOpen(14)) {
                line = 13;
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
                if (lineOpen(10)) line = 10;
                if (lineOpen(f) && (UpperForecast - f >= 63 || BonusInReach == 0)) line = f;
            }
        }
    }
}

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
    // line with dice while at least two upper lines are open, then the first open of 15, 14, 11,
    // 12, 10, 13, and last the best upper line without dice.
    if (line == 0) {
        line = UpperPickAny;
        for (const int r : {13, 10, 12, 11, 14, 15})
            if (lineOpen(r)) line = r;
        int upperFilled = 0;
        for (int f = 1; f <= 6; ++f) upperFilled += lineOpen(f) ? 0 : 1;
        if (UpperPick != 0 && upperFilled <= 4) line = UpperPick;
        if (lineOpen(16)) line = 16;
    }
}

} // namespace quintabble
