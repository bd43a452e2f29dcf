#pragma once
// The working state the computer's rules run on while they size up one roll: the turn facts,
// the working counts FaceLeft, whether the kept dice are settled yet, the line chosen so far and
// the markers shown. Each rule is one block of a member function, in the order of the rule
// list; the functions of computer_rules.h make one of these, run the rules and hand back what
// they decided. Used only inside computer/.

#include "computer/computer_rules.h"

#include <algorithm>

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
    // Marker operations: none of them ever hides a marker.
    void HoldFace(int face);
    void HoldRun(int low, int high);
    void ResetFaceLeft();
    void MarkFacesPresent();

    // Facts the rules are phrased in.
    bool lineOpen(int line) const { return isOpen(m_column, line); }
    bool present(int face) const { return FaceCount.present(face); }
    // How many faces have a 1 in `wanted`.
    static int countOf(const Arr1<int, kFaces>& wanted);
    // After MarkFacesPresent: how many distinct faces of low..high some die shows.
    int presentIn(int low, int high) const;
    // The forecast of open upper line f: scored with the dice now showing, every other open
    // upper line with four of its face.
    int forecastOf(int face) const { return UpperForecast + (FaceCount[face] - 4) * face; }

    const Column& m_column;
    DiceValues DiceValue{};
    int RollCount = 0;
    int Round = 0;
};

// Small and called from every rule: defined here so each rule has them inline.

// --- marker operations ---------------------------------------------------------------------

// The marker operations are written without a test per die: which dice they keep depends on the
// roll, and a test the processor cannot guess costs more than the operation.

inline void RuleBook::HoldFace(int face) {
    for (int d = 1; d <= kDice; ++d) Held[d] = Held[d] | (DiceValue[d] == face);
}

inline void RuleBook::HoldRun(int low, int high) {
    // One die of each face of the range, the lowest-numbered die that shows it.
    for (int d = 1; d <= kDice; ++d) {
        const int v = DiceValue[d];
        const bool take = (low <= v) & (v <= high) & (FaceLeft[v] != 0);
        Held[d] = Held[d] | take;
        FaceLeft[v] = take ? 0 : FaceLeft[v];
    }
}

inline void RuleBook::ResetFaceLeft() {
    for (int f = 1; f <= kFaces; ++f) FaceLeft[f] = FaceCount[f];
}

inline void RuleBook::MarkFacesPresent() {
    for (int f = 1; f <= kFaces; ++f) FaceLeft[f] = std::min(FaceLeft[f], 1);
}

// --- facts ---------------------------------------------------------------------------------

inline int RuleBook::countOf(const Arr1<int, kFaces>& wanted) {
    int count = 0;
    for (int f = 1; f <= kFaces; ++f) count += wanted[f] == 1 ? 1 : 0;
    return count;
}

inline int RuleBook::presentIn(int low, int high) const {
    int sum = 0;
    for (int f = low; f <= high; ++f) sum += FaceLeft[f];
    return sum;
}

} // namespace quintabble
