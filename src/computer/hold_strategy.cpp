// Which dice the computer keeps while it draws toward a hand, after the first and the second
// roll when no made hand has settled it. The rules are tried in order. A keep rule acts only
// while nothing is settled yet: it shows the markers of the dice it keeps and settles the roll.
// A stop rule settles the roll keeping nothing more. The dice left unmarked are rolled again.
//
// While the low straight is open, the straight draws and the pairs toward open upper lines
// decide, and D10 ends every decision. After that the stop rules D11, D16, D18 and D23 cut the
// list short the more faces are still wanted; what reaches the end has little left to play for.
//
// Every rule that works on FaceLeft leaves it equal to FaceCount again for the next one.

#include "computer/rule_book.h"

namespace quintabble {

void RuleBook::DrawRules() {
    keepLowStraightThreeInRow();  // D1
    keepOneOfTwoPairs();          // D2
    keepWantedPair();             // D3
    keepLowStraightMiddle();      // D4
    keepThreeForFourOfAKind();    // D5
    keepTwoPairsForFullHouse();   // D6
    keepHighStraightMiddleFour(); // D7
    keepThreeOfLowStraight();     // D8
    keepLowStraightTwoInRow();    // D9
    // D10. While the low straight is open, nothing else is drawn for.
    stopIf(lineOpen(Row::LowStraight));
    // D11. Four or more faces still wanted: roll them all again.
    stopIf(countOf(FaceWanted) >= 4);
    keepFourOfAKind();        // D12
    keepFourOfHighStraight(); // D13
    keepThreeForFullHouse();  // D14
    keepScannedFace();        // D15
    // D16. Three faces still wanted.
    stopIf(countOf(FaceWanted) >= 3);
    keepHighStraightThreeInRow(); // D17
    // D18. Two faces still wanted.
    stopIf(countOf(FaceWanted) >= 2);
    keepPairOfTwoForFourOfAKind(); // D19
    keepPairForFourOfAKind();      // D20
    keepFacesOfHighStraight(3);    // D21
    keepHighStraightMiddle();      // D22
    // D23. Full house still open, or a face still wanted.
    stopIf(lineOpen(Row::FullHouse) || countOf(FaceWanted) >= 1);
    keepThreeOfAKind();         // D24
    keepFacesOfHighStraight(2); // D25
    // D26. Four of a kind still worth collecting.
    stopIf(countOf(FourWanted) >= 1);
    // D27. High straight still open.
    stopIf(lineOpen(Row::HighStraight));
    keepPair();              // D28
    keepHighDiceForChance(); // D29
}

// D1. Three in a row toward the low straight: 2-3-4, else 3-4-5.
void RuleBook::keepLowStraightThreeInRow() {
    if (!HoldDecided && lineOpen(Row::LowStraight) && present(3) && present(4) && (present(2) || present(5))) {
        const int s = present(2) ? 2 : 3;
        keepRun(s, s + 2);
    }
    ResetFaceLeft();
}

// D2. Two pairs: keep one of them, by the pair choice below.
void RuleBook::keepOneOfTwoPairs() {
    if (HoldDecided || !twoPairs()) return;
    int t = 0;
    if (FaceWanted[PairHigh] == 1) t = PairHigh;
    if (lineOpen(PairLow) && firstRoll()) t = PairLow;
    if (lineOpen(PairHigh) && firstRoll()) t = PairHigh;
    if (lineOpen(PairLow) && secondRoll()) t = PairLow;
    if (t != 0) keepFace(t);
}

// D3. A pair of a wanted face.
void RuleBook::keepWantedPair() {
    if (!HoldDecided && aPair() && FaceWanted[PairLow] == 1) keepFace(PairLow);
}

// D4. The middle of every low straight.
void RuleBook::keepLowStraightMiddle() {
    if (!HoldDecided && lineOpen(Row::LowStraight) && present(3) && present(4)) keepRun(3, 4);
    ResetFaceLeft();
}

// D5. Three of a face wanted for four of a kind.
void RuleBook::keepThreeForFourOfAKind() {
    if (!HoldDecided && triple() != 0 && FourWanted[triple()] == 1) keepFace(triple());
}

// D6. Two pairs toward the full house.
void RuleBook::keepTwoPairsForFullHouse() {
    if (HoldDecided || !lineOpen(Row::FullHouse) || !twoPairs()) return;
    HoldFace(PairLow);
    keepFace(PairHigh);
}

// D7. 2-3-4-5 toward the high straight.
void RuleBook::keepHighStraightMiddleFour() {
    if (!HoldDecided && lineOpen(Row::HighStraight) && present(2) && present(3) && present(4) && present(5))
        keepRun(2, 5);
    ResetFaceLeft();
}

// D8. Three faces of a low straight's four: the highest such range.
void RuleBook::keepThreeOfLowStraight() {
    if (!HoldDecided && lineOpen(Row::LowStraight)) {
        MarkFacesPresent();
        int s = 0;
        if (presentIn(1, 4) >= 3) s = 1;
        if (presentIn(2, 5) >= 3) s = 2;
        if (presentIn(3, 6) >= 3) s = 3;
        if (s != 0) keepRun(s, s + 3);
    }
    ResetFaceLeft();
}

// D9. Two faces in a row toward the low straight: 2-3 before 4-5.
void RuleBook::keepLowStraightTwoInRow() {
    if (!HoldDecided && lineOpen(Row::LowStraight)) {
        MarkFacesPresent();
        int s = 0;
        if (FaceLeft[4] != 0 && FaceLeft[5] != 0) s = 4;
        if (FaceLeft[2] != 0 && FaceLeft[3] != 0) s = 2;
        if (s != 0) keepRun(s, s + 1);
    }
    ResetFaceLeft();
}

// D12. Four of a kind that the made-hand rules left alone.
void RuleBook::keepFourOfAKind() {
    if (!HoldDecided && quad() != 0) keepFace(quad());
}

// D13. Four faces of a high straight's five: 2-6 before 1-5.
void RuleBook::keepFourOfHighStraight() {
    if (!HoldDecided && lineOpen(Row::HighStraight)) {
        MarkFacesPresent();
        int s = 0;
        if (presentIn(1, 5) >= 4) s = 1;
        if (presentIn(2, 6) >= 4) s = 2;
        if (s != 0) keepRun(s, s + 4);
    }
    ResetFaceLeft();
}

// D14. Three of a kind toward the full house.
void RuleBook::keepThreeForFullHouse() {
    if (!HoldDecided && lineOpen(Row::FullHouse) && triple() != 0) keepFace(triple());
}

// D15. The face scan: on roll 1 the highest wanted face showing; on roll 2 the first of 6
// wanted, 1 with its line open, 5 wanted, 2 with its line open, then 4, 3, 2, 1 wanted.
void RuleBook::keepScannedFace() {
    if (HoldDecided) return;
    int t = 0;
    for (int i = 1; i <= 6; ++i) {
        const int j = firstRoll() ? i : 7 - i;
        if (present(j) && lineOpen(j)) t = j;
        if (present(i) && FaceWanted[i] == 1) t = i;
    }
    if (t != 0) keepFace(t);
}

// D17. Three in a row toward the high straight: 3-4-5 before 2-3-4.
void RuleBook::keepHighStraightThreeInRow() {
    if (!HoldDecided && lineOpen(Row::HighStraight)) {
        MarkFacesPresent();
        int s = 0;
        if (FaceLeft[2] != 0 && FaceLeft[3] != 0 && FaceLeft[4] != 0) s = 2;
        if (FaceLeft[3] != 0 && FaceLeft[4] != 0 && FaceLeft[5] != 0) s = 3;
        if (s != 0) keepRun(s, s + 2);
    }
    ResetFaceLeft();
}

// D19. Two pairs: the higher pair wanted for four of a kind, else the lower.
void RuleBook::keepPairOfTwoForFourOfAKind() {
    if (HoldDecided || !twoPairs()) return;
    int t = 0;
    if (FourWanted[PairLow] == 1) t = PairLow;
    if (FourWanted[PairHigh] == 1) t = PairHigh;
    if (t != 0) keepFace(t);
}

// D20. A pair wanted for four of a kind.
void RuleBook::keepPairForFourOfAKind() {
    if (!HoldDecided && aPair() && FourWanted[PairLow] == 1) keepFace(PairLow);
}

// D21 (three faces), D25 (two faces). Exactly `faces` faces of a high straight's five: 2-6
// before 1-5.
void RuleBook::keepFacesOfHighStraight(int faces) {
    if (!HoldDecided && lineOpen(Row::HighStraight)) {
        MarkFacesPresent();
        int s = 0;
        if (presentIn(1, 5) == faces) s = 1;
        if (presentIn(2, 6) == faces) s = 2;
        if (s != 0) keepRun(s, s + 4);
    }
    ResetFaceLeft();
}

// D22. The middle of every high straight.
void RuleBook::keepHighStraightMiddle() {
    if (!HoldDecided && lineOpen(Row::HighStraight)) {
        MarkFacesPresent();
        if (FaceLeft[3] != 0 && FaceLeft[4] != 0) keepRun(3, 4);
    }
    ResetFaceLeft();
}

// D24. Three of a kind.
void RuleBook::keepThreeOfAKind() {
    if (!HoldDecided && triple() != 0) keepFace(triple());
}

// D28. A pair.
void RuleBook::keepPair() {
    if (!HoldDecided && aPair()) keepFace(PairLow);
}

// D29. Last round with chance open: keep the high dice for the sum.
void RuleBook::keepHighDiceForChance() {
    if (HoldDecided || Round != 13 || !lineOpen(Row::Chance)) return;
    HoldFace(5);
    keepFace(6);
}

} // namespace quintabble
