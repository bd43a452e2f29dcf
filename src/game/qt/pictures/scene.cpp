/*
 * Turns world points into pixel positions on the die's picture and surface normals into lit sRGB
 * colours. project measures a point from the resting die's centre, takes its depth along the
 * viewing direction and shrinks it by perspective. shade mixes ambient, diffuse and half-vector
 * specular light in linear light, then converts the result with toSrgb. kEye serves both: it is
 * where project's camera stands, and shade's viewpoint for highlights.
 */
#include "game/qt/pictures/scene.h"

#include <algorithm>

namespace quintabble::ui::pictures {
namespace {

constexpr double kElevation = 54 * kPi / 180; // of the camera above the table
constexpr double kCameraDistance = 11;        // from the die's centre, in half-edges
constexpr double kPixelsPerUnit = 20.5;       // half an edge on screen
constexpr QPointF kAnchor{36.0, 41.5};        // where the resting die's centre appears
const QVector3D kTarget(0, 0, 1);
// kForward looks along +y and down by the elevation; kUp is perpendicular to it in the y-z plane,
// so x, kUp and kForward are the camera's axes.
const QVector3D kForward(0, float(std::cos(kElevation)), float(-std::sin(kElevation)));
const QVector3D kUp(0, float(std::sin(kElevation)), float(std::cos(kElevation)));

} // namespace

// The eye stands kCameraDistance back from the target, against the viewing direction.
const QVector3D kEye = kTarget - float(kCameraDistance) * kForward;
const QVector3D kLight = QVector3D(-0.5f, 0.3f, 1.0f).normalized();

QPointF project(QVector3D world) {
    const QVector3D rel = world - kTarget;
    const double depth = QVector3D::dotProduct(rel, kForward);
    // A point at the target's depth gets kPixelsPerUnit pixels per unit; one unit nearer (depth
    // -1) gets 20.5 * 11 / 10, about 22.6.
    const double scale = kPixelsPerUnit * kCameraDistance / (kCameraDistance + depth);
    // Screen y grows downward, so the up component is negated.
    return kAnchor + QPointF(rel.x() * scale, -QVector3D::dotProduct(rel, kUp) * scale);
}

double toLinear(int c) { return std::pow(c / 255.0, 2.2); }
// Clamping first makes overbright highlights stop at 255. For example, 0.5 linear gives 255 *
// 0.5^(1/2.2), about 186.
int toSrgb(double c) { return std::clamp(int(std::lround(255 * std::pow(std::clamp(c, 0.0, 1.0), 1 / 2.2))), 0, 255); }

const Material kIvory{toLinear(250), toLinear(244), toLinear(226), 0.36, 0.62, 0.30, 36};

QColor shade(const Material& m, QVector3D normal, QVector3D at) {
    const QVector3D view = (kEye - at).normalized();
    const QVector3D half = (kLight + view).normalized();
    const double diffuse = std::max(0.0f, QVector3D::dotProduct(normal, kLight));
    // A normal straight up gets 1.0, a sideways one 0.55 and one facing down 0.1.
    const double sky = 0.55 + 0.45 * normal.z(); // the room's light comes mostly from above
    const double glint = std::pow(std::max(0.0f, QVector3D::dotProduct(normal, half)), m.shininess);
    const double light = m.ambient * sky + m.diffuse * diffuse;
    const double spec = m.specular * glint;
    // The specular term is added equally to all three channels, so highlights are white, not
    // tinted by the material.
    return QColor(toSrgb(m.r * light + spec), toSrgb(m.g * light + spec), toSrgb(m.b * light + spec));
}

} // namespace quintabble::ui::pictures
