#pragma once
// A played game judged against the best play. The game keeps, for each turn of each side, what
// the side saw and did: the column as the turn began, the dice after every roll, the dice kept
// between rolls and the line scored. Each of those decisions is judged by the expected final
// grand total it leaves, against the best decision with the same dice; what it gives away is its
// cost in expected points.

#include "coach/advice.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace quintabble::coach {

// Up to N values, kept in place: a turn has at most three rolls, so its record needs no room
// from the heap of its own.
template <class T, std::size_t N> class BoundedList {
public:
    BoundedList() = default;
    BoundedList(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }
    // More than N values is a fault of the caller, stopped here rather than written past the end.
    void push_back(const T& item) { m_items.at(m_size++) = item; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T& operator[](std::size_t i) const { return m_items[i]; }
    const T& back() const { return m_items[m_size - 1]; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return m_items.data() + m_size; }
    friend bool operator==(const BoundedList& a, const BoundedList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<T, N> m_items{};
    std::size_t m_size = 0;
};

// One turn as it was played.
struct TurnRecord {
    Column before{};              // the side's column as the turn began
    BoundedList<Dice, 3> rolls{}; // the dice after each roll made (1 to 3)
    // The dice kept after each roll but the last; keeping all five stands on the roll, so a turn
    // that stood after roll 1 or 2 has as many holds as rolls, the others one fewer.
    BoundedList<Hold, 2> holds{};
    int line = 0;   // the line scored, with the dice of the last roll
    Column after{}; // the column once the line was scored
    Dice finalDice() const { return rolls.empty() ? Dice{} : rolls.back(); }
    bool operator==(const TurnRecord&) const = default;
};

// Both sides' turns of one game, in the order they were played.
struct GameRecord {
    std::vector<TurnRecord> user;
    std::vector<TurnRecord> pc;
    bool operator==(const GameRecord&) const = default;
};

// One decision of a turn, judged.
struct JudgedDecision {
    int roll = 0;  // 1 or 2: the dice kept after that roll; 3: the line scored when the rolling ended
    Dice dice{};   // the dice it was made with
    Choice chosen; // what was done, with the expected final total it leaves
    Choice best;   // the best choice with the same dice
    double cost() const { return best.expected - chosen.expected; }
};

struct JudgedTurn {
    double expectedBefore = 0; // the expected final total as the turn began
    std::vector<JudgedDecision> decisions;
    double cost = 0; // the decisions' costs added up
};

struct JudgedSide {
    std::vector<JudgedTurn> turns;
    double cost = 0;
    long finalTotal = 0; // the grand total the side ended with
};

JudgedTurn judgeTurn(const StrategyTable& table, const TurnRecord& turn);
JudgedSide judgeSide(const StrategyTable& table, const std::vector<TurnRecord>& turns);

} // namespace quintabble::coach
