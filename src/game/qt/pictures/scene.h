#pragma once
// The small renderer the die is drawn with: a camera over the table, one light and a lit
// material. World coordinates: x to the right, y away from the player, z up; the table is z = 0
// and the resting die stands with its centre at (0, 0, 1). The camera looks down on it from the
// front.

#include <QColor>
#include <QPointF>
#include <QVector3D>

#include <cmath>
#include <numbers>

namespace quintabble::ui::pictures {

constexpr double kPi = std::numbers::pi;

constexpr float kYawDegrees = -27; // the die is turned to show its right-hand face

extern const QVector3D kEye;
// Light from the upper left, a little behind the die: the shadow falls to the lower right.
extern const QVector3D kLight;

// Where a point of the world appears, in device-independent pixels of the die's picture.
QPointF project(QVector3D world);

// Colours are lit in linear light and written back in sRGB.
double toLinear(int c);
int toSrgb(double c);

struct Material {
    double r, g, b;
    double ambient, diffuse, specular, shininess;
};
extern const Material kIvory;

// The colour of a surface of material `m` at `at`, facing `normal`.
QColor shade(const Material& m, QVector3D normal, QVector3D at);

} // namespace quintabble::ui::pictures
