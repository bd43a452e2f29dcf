#pragma once
// The working state the computer's rules run on while they size up one roll: the turn facts,
// the working counts FaceLeft, whether the kept dice are settled yet, the line chosen so far and
// the markers shown. Each made-hand and end-of-turn rule is one block of a member function, each
// draw rule a member function of its own, in the order of the rule list; the functions of computer_rules.h make one of
// these, run the rules and hand back what they decided. Used only inside computer/.

#include "computer/computer_rules.h"
#include "computer/dice_markers.h"

namespace quintabble {

class RuleBook : public TurnFacts {
public:
    RuleBook(const Column& column, const DiceValues& dice, Roll roll, int round);
    // For the end-of-turn choice, which reads only the column and the facts of the last roll.
    RuleBook(const Column& column, const TurnFacts& facts);

    // Assessment sub-steps 1-8.
    void Assess();
    // M1-M6.
    void MadeHandRules();
    // D1-D29.
    void DrawRules();
    // E1-E2.
    void EndOfTurnChoice();

    Decision decision() const { return Decision{*this, SelectedLine, Held}; }

    // --- working values -------------------------------------------------------------------
    Arr1<int, kFaces> FaceLeft{};
    bool HoldDecided = false;
    int SelectedLine = 0;
    Arr1<bool, kDice> Held{};

private:
    // Marker operations (dice_markers.h): none of them ever hides a marker.
    void HoldFace(int face) { holdFace(Held, DiceValue, face); }
    void HoldRun(int low, int high) { holdRun(Held, DiceValue, FaceLeft, low, high); }
    void ResetFaceLeft() { resetFaceLeft(FaceLeft, FaceCount); }
    void MarkFacesPresent() { markFacesPresent(FaceLeft); }

    // How a draw rule settles the roll: a keep rule that applies shows the markers of the dice it
    // keeps; a stop rule that applies keeps nothing more.
    void keepFace(int face) {
        HoldFace(face);
        HoldDecided = true;
    }
    void keepRun(int low, int high) {
        HoldRun(low, high);
        HoldDecided = true;
    }
    void stopIf(bool applies) {
        if (applies) HoldDecided = true;
    }

    // The draw rules (hold_strategy.cpp), in the order DrawRules tries them.
    void keepLowStraightThreeInRow();        // D1
    void keepOneOfTwoPairs();                // D2
    void keepWantedPair();                   // D3
    void keepLowStraightMiddle();            // D4
    void keepThreeForFourOfAKind();          // D5
    void keepTwoPairsForFullHouse();         // D6
    void keepHighStraightMiddleFour();       // D7
    void keepThreeOfLowStraight();           // D8
    void keepLowStraightTwoInRow();          // D9
    void keepFourOfAKind();                  // D12
    void keepFourOfHighStraight();           // D13
    void keepThreeForFullHouse();            // D14
    void keepScannedFace();                  // D15
    void keepHighStraightThreeInRow();       // D17
    void keepPairOfTwoForFourOfAKind();      // D19
    void keepPairForFourOfAKind();           // D20
    void keepFacesOfHighStraight(int faces); // D21, D25
    void keepHighStraightMiddle();           // D22
    void keepThreeOfAKind();                 // D24
    void keepPair();                         // D28
    void keepHighDiceForChance();            // D29

    // Facts the rules are phrased in.
    bool firstRoll() const { return RollCount == 1; }
    bool secondRoll() const { return RollCount == 2; }
    bool aPair() const { return PairLow != 0; }
    bool twoPairs() const { return PairLow != 0 && PairHigh != 0; }
    // The face shown by exactly three dice, by exactly four; 0 for none.
    int triple() const { return FaceCount.faceShown(3); }
    int quad() const { return FaceCount.faceShown(4); }
    bool lineOpen(int line) const { return isOpen(m_column, line); }
    bool present(int face) const { return FaceCount.present(face); }
    // How many faces have a 1 in `wanted`.
    static int countOf(const Arr1<int, kFaces>& wanted) {
        int count = 0;
        for (int f = 1; f <= kFaces; ++f) count += wanted[f] == 1 ? 1 : 0;
        return count;
    }
    // After MarkFacesPresent: how many distinct faces of low..high some die shows.
    int presentIn(int low, int high) const {
        int sum = 0;
        for (int f = low; f <= high; ++f) sum += FaceLeft[f];
        return sum;
    }
    // The forecast of open upper line f: scored with the dice now showing, every other open
    // upper line with four of its face.
    int forecastOf(int face) const { return UpperForecast + (FaceCount[face] - 4) * face; }

    const Column& m_column;
    DiceValues DiceValue{};
    int RollCount = 0;
    int Round = 0;
};

} // namespace quintabble
