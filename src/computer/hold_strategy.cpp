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
    const bool firstRoll = RollCount == 1;
    const bool secondRoll = RollCount == 2;
    const bool twoPairs = PairLow != 0 && PairHigh != 0;
    const bool aPair = PairLow != 0;
    const int triple = FaceCount.faceShown(3);
    const int quad = FaceCount.faceShown(4);

    // D1. Three in a row toward the low straight: 2-3-4, else 3-4-5.
    if (!HoldDecided && lineOpen(13) && present(3) && present(4) && (present(2) || present(5))) {
        const int s = present(2) ? 2 : 3;
        HoldRun(s, s + 2);
        HoldDecided = true;
    }
    ResetFaceLeft();

    // D2. Two pairs: keep one of them, by the pair choice below.
    if (!HoldDecided && twoPairs) {
        int t = 0;
        if (FaceWanted[PairHigh] == 1) t = PairHigh;
        if (lineOpen(PairLow) && firstRoll) t = PairLow;
        if (lineOpen(PairHigh) && firstRoll) t = PairHigh;
        if (lineOpen(PairLow) && secondRoll) t = PairLow;
        if (t != 0) {
            HoldFace(t);
            HoldDecided = true;
        }
    }

    // D3. A pair of a wanted face.
    if (!HoldDecided && aPair && FaceWanted[PairLow] == 1) {
        HoldFace(PairLow);
        HoldDecided = true;
    }

    // D4. The middle of every low straight.
    if (!HoldDecided && lineOpen(13) && present(3) && present(4)) {
        HoldRun(3, 4);
        HoldDecided = true;
    }
    ResetFaceLeft();

    // D5. Three of a face wanted for four of a kind.
    if (!HoldDecided && triple != 0 && FourWanted[triple] == 1) {
        HoldFace(triple);
        HoldDecided = true;
    }

    // D6. Two pairs toward the full house.
    if (!HoldDecided && lineOpen(12) && twoPairs) {
        HoldFace(PairLow);
        HoldFace(PairHigh);
        HoldDecided = true;
    }

    // D7. 2-3-4-5 toward the high straight.
    if (!HoldDecided && lineOpen(14) && present(2) && present(3) && present(4) && present(5)) {
        HoldRun(2, 5);
        HoldDecided = true;
    }
    ResetFaceLeft();

    // D8. Three faces of a low straight's four: the highest such range.
    if (!HoldDecided && lineOpen(13)) {
        MarkFacesPresent();
        int s = 0;
        if (presentIn(1, 4) >= 3) s = 1;
        if (presentIn(2, 5) >= 3) s = 2;
        if (presentIn(3, 6) >= 3) s = 3;
        if (s != 0) {
            HoldRun(s, s + 3);
            HoldDecided = true;
        }
    }
    ResetFaceLeft();

    // D9. Two faces in a row toward the low straight: 2-3 before 4-5.
    if (!HoldDecided && lineOpen(13)) {
        MarkFacesPresent();
        int s = 0;
        if (FaceLeft[4] != 0 && FaceLeft[5] != 0) s = 4;
        if (FaceLeft[2] != 0 && FaceLeft[3] != 0) s = 2;
        if (s != 0) {
            HoldRun(s, s + 1);
            HoldDecided = true;
        }
    }
    ResetFaceLeft();

    // D10. While the low straight is open, nothing else is drawn for.
    if (lineOpen(13)) HoldDecided = true;

    // D11. Four or more faces still wanted: roll them all again.
    if (countOf(FaceWanted) >= 4) HoldDecided = true;

    // D12. Four of a kind that the made-hand rules left alone.
    if (!HoldDecided && quad != 0) {
        HoldFace(quad);
        HoldDecided = true;
    }

    // D13. Four faces of a high straight's five: 2-6 before 1-5.
    if (!HoldDecided && lineOpen(14)) {
        MarkFacesPresent();
        int s = 0;
        if (presentIn(1, 5) >= 4) s = 1;
        if (presentIn(2, 6) >= 4) s = 2;
        if (s != 0) {
            HoldRun(s, s + 4);
            HoldDecided = true;
        }
    }
    ResetFaceLeft();

    // D14. Three of a kind toward the full house.
    if (!HoldDecided && lineOpen(12) && triple != 0) {
        HoldFace(triple);
        HoldDecided = true;
    }

    // D15. The face scan: on roll 1 the highest wanted face showing; on roll 2 the first of 6
    // wanted, 1 with its line open, 5 wanted, 2 with its line open, then 4, 3, 2, 1 wanted.
    if (!HoldDecided) {
        int t = 0;
        for (int i = 1; i <= 6; ++i) {
            const int j = firstRoll ? i : 7 - i;
            if (present(j) && lineOpen(j)) t = j;
            if (present(i) && FaceWanted[i] == 1) t = i;
        }
        if (t != 0) {
            HoldFace(t);
            HoldDecided = true;
        }
    }

    // D16. Three faces still wanted.
    if (countOf(FaceWanted) >= 3) HoldDecided = true;

    // D17. Three in a row toward the high straight: 3-4-5 before 2-3-4.
    if (!HoldDecided && lineOpen(14)) {
        MarkFacesPresent();
        int s = 0;
        if (FaceLeft[2] != 0 && FaceLeft[3] != 0 && FaceLeft[4] != 0) s = 2;
        if (FaceLeft[3] != 0 && FaceLeft[4] != 0 && FaceLeft[5] != 0) s = 3;
        if (s != 0) {
            HoldRun(s, s + 2);
            HoldDecided = true;
        }
    }
    ResetFaceLeft();

    // D18. Two faces still wanted.
    if (countOf(FaceWanted) >= 2) HoldDecided = true;

    // D19. Two pairs: the higher pair wanted for four of a kind, else the lower.
    if (!HoldDecided && twoPairs) {
        int t = 0;
        if (FourWanted[PairLow] == 1) t = PairLow;
        if (FourWanted[PairHigh] == 1) t = PairHigh;
        if (t != 0) {
            HoldFace(t);
            HoldDecided = true;
        }
    }

    // D20. A pair wanted for four of a kind.
    if (!HoldDecided && aPair && FourWanted[PairLow] == 1) {
        HoldFace(PairLow);
        HoldDecided = true;
    }

    // D21. Exactly three faces of a high straight's five: 2-6 before 1-5.
    if (!HoldDecided && lineOpen(14)) {
        MarkFacesPresent();
        int s = 0;
        if (presentIn(1, 5) == 3) s = 1;
        if (presentIn(2, 6) == 3) s = 2;
        if (s != 0) {
            HoldRun(s, s + 4);
            HoldDecided = true;
        }
    }
    ResetFaceLeft();

    // D22. The middle of every high straight.
    if (!HoldDecided && lineOpen(14)) {
        MarkFacesPresent();
        if (FaceLeft[3] != 0 && FaceLeft[4] != 0) {
            HoldRun(3, 4);
            HoldDecided = true;
        }
    }
    ResetFaceLeft();

    // D23. Full house still open, or a face still wanted.
    if (lineOpen(12) || countOf(FaceWanted) >= 1) HoldDecided = true;

    // D24. Three of a kind.
    if (!HoldDecided && triple != 0) {
        HoldFace(triple);
        HoldDecided = true;
    }

    // D25. Exactly two faces of a high straight's five: 2-6 before 1-5.
    if (!HoldDecided && lineOpen(14)) {
        MarkFacesPresent();
        int s = 0;
        if (presentIn(1, 5) == 2) s = 1;
        if (presentIn(2, 6) == 2) s = 2;
        if (s != 0) {
            HoldRun(s, s + 4);
            HoldDecided = true;
        }
    }
    ResetFaceLeft();

    // D26. Four of a kind still worth collecting.
    if (countOf(FourWanted) >= 1) HoldDecided = true;

    // D27. High straight still open.
    if (lineOpen(14)) HoldDecided = true;

    // D28. A pair.
    if (!HoldDecided && aPair) {
        HoldFace(PairLow);
        HoldDecided = true;
    }

    // D29. Last round with chance open: keep the high dice for the sum.
    if (!HoldDecided && Round == 13 && lineOpen(16)) {
        HoldFace(5);
        HoldFace(6);
        HoldDecided = true;
    }
}

} // namespace quintabble
