#pragma once
// The coach's hint on the game screen: green marks over the dice worth keeping or around the line
// worth scoring, and a note beneath the scorecard (where "NEW GAME" stands between games) with the
// expected final totals of the best few choices. Nothing of the game changes; the marks go when
// the player acts or the turn moves on. While the table is still on its way the note says how far
// it is.

#include "coach/hint.h"
#include "coach/qt/coach_table.h"
#include "game/game.h"

#include <QPointer>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QWidget;

namespace quintabble {

class HintOverlay {
public:
    // `say` speaks a text to a screen reader while the screen is in front.
    HintOverlay(QWidget* screen, const Game& game, std::function<void(const std::string&)> say);

    // Makes the marks (one over each die picture, one for a line) and the note, hidden.
    void build(const std::array<QLabel*, kDice + 1>& dice);
    // The strategy table the hint asks; without one there is no hint. `changed` runs after the
    // overlay has caught up with news from the table.
    void setCoach(CoachTable* coach, std::function<void()> changed);
    // The player's turn waits for the player: a hint can be asked for.
    bool available() const;
    void ask();
    // Brings the marks and the note up to date: worked out once the table is there, gone once the
    // player has acted or the turn has moved on.
    void refresh();

    const std::optional<coach::Hint>& hint() const { return m_hint; }
    bool dieMarked(int d) const;
    bool lineMarked(int row) const;

private:
    void clear();
    // What the hint was asked for: the dice, the holds, the roll and whether a line is chosen.
    std::string state() const;

    QWidget* m_screen;
    const Game& m_game;
    std::function<void(const std::string&)> m_say;
    QPointer<CoachTable> m_coach;
    bool m_asked = false;
    std::string m_askedState; // state() when the hint was asked for
    int m_spoken = 0;         // 1: "working it out" said; 2: the hint said
    std::optional<coach::Hint> m_hint;
    std::array<QWidget*, kDice + 1> m_dieMark{};
    QWidget* m_lineMark = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace quintabble
