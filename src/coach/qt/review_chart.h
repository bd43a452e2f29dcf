#pragma once
// The game review's chart: the player's expected final total through the game, a point before
// each turn and one for the total the game ended with. Tab reaches it; the arrow keys go from
// point to point and a screen reader says each.

#include "platform/qt/point_chart.h"

#include <QString>

#include <vector>

namespace quintabble {

// The player's expected final total before each turn, and the total the game ended with, as a
// line drawn on a grid of points.
class ReviewChart final : public PointChart {
public:
    explicit ReviewChart(QWidget* parent);
    void setValues(std::vector<double> values);
    // Shown in place of the line while there is none yet.
    void setWaiting(const QString& text);
    // A point in words: "before round 3: 250.1", "at the end: 242.0".
    QString pointText(std::size_t i) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quintabble
