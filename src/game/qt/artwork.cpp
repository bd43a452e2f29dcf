#include "game/qt/artwork.h"

#include "game/dice_frames.h"
#include "platform/qt/palette.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuaternion>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace quintabble::ui {
namespace {

constexpr double kPi = std::numbers::pi;

// --- The die as a solid ------------------------------------------------------------------------
// Body coordinates: half an edge is 1. Face 1 looks along +Z, 2 along +X and 3 along +Y, so 1, 2
// and 3 run counterclockwise round their shared corner; each face's opposite makes it up to 7.
// Edges and corners are rounded with radius kBevel, which leaves each face a flat square of half
// width kFlat, on which the pips sit.
constexpr float kBevel = 0.22f;
constexpr float kFlat = 1.0f - kBevel;
constexpr int kArcSteps = 7; // facets per rounded edge

struct FaceFrame {
    int pips;
    QVector3D normal, u, v; // u x v = normal: (u, v) are right-handed seen from outside
};

constexpr int kFaceCount = 6;
const std::array<FaceFrame, kFaceCount>& faces() {
    static const std::array<FaceFrame, kFaceCount> table{{
        {1, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {6, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
        {2, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {5, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {3, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {4, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    }};
    return table;
}

const FaceFrame& face(int pips) {
    return *std::find_if(faces().begin(), faces().end(), [&](const FaceFrame& f) { return f.pips == pips; });
}

// Pip centres on a face, in its (u, v) coordinates.
std::vector<QPointF> pipLayout(int pips) {
    constexpr double p = 0.48;
    switch (pips) {
    case 1: return {{0, 0}};
    case 2: return {{-p, -p}, {p, p}};
    case 3: return {{-p, -p}, {0, 0}, {p, p}};
    case 4: return {{-p, -p}, {p, -p}, {-p, p}, {p, p}};
    case 5: return {{-p, -p}, {p, -p}, {0, 0}, {-p, p}, {p, p}};
    default: return {{-p, -p}, {-p, 0}, {-p, p}, {p, -p}, {p, 0}, {p, p}};
    }
}
double pipRadius(int pips) { return pips == 1 ? 0.25 : 0.165; }

struct Facet {
    std::vector<QVector3D> points;
    QVector3D normal;
    // A strip of a rounded edge is shaded smoothly across: points 0 and 1 lie on the line whose
    // normal is `from`, points 2 and 3 on the one whose normal is `to`.
    bool strip = false;
    QVector3D from, to;
    int face = -1; // for a flat square: its index in faces()
};

// The rounded cube as a convex polyhedron: six flat squares, twelve edges of kArcSteps strips
// and eight corner patches whose borders meet the strips point for point.
const std::vector<Facet>& dieMesh() {
    static const std::vector<Facet> mesh = [] {
        std::vector<Facet> facets;
        const QVector3D axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (const FaceFrame& f : faces()) {
            Facet flat;
            for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
                flat.points.push_back(f.normal + kFlat * (su * f.u + sv * f.v));
            flat.normal = f.normal;
            flat.face = int(facets.size());
            facets.push_back(flat);
        }
        // Direction of step m of n on the quarter arc from a to b; the corner patches use the
        // same directions along their borders, so no cracks open between the pieces.
        auto arc = [](QVector3D a, QVector3D b, int m, int n) {
            return (float(n - m) * a + float(m) * b).normalized();
        };
        for (int i = 0; i < 3; ++i) {
            for (int j = i + 1; j < 3; ++j) {
                const int k = 3 - i - j;
                for (int si : {-1, 1}) {
                    for (int sj : {-1, 1}) {
                        const QVector3D a = float(si) * axis[i], b = float(sj) * axis[j];
                        const QVector3D centre = kFlat * (a + b);
                        for (int m = 0; m < kArcSteps; ++m) {
                            const QVector3D n0 = arc(a, b, m, kArcSteps), n1 = arc(a, b, m + 1, kArcSteps);
                            Facet strip;
                            strip.points = {
                                centre - kFlat * axis[k] + kBevel * n0, centre + kFlat * axis[k] + kBevel * n0,
                                centre + kFlat * axis[k] + kBevel * n1, centre - kFlat * axis[k] + kBevel * n1};
                            strip.normal = (n0 + n1).normalized();
                            strip.strip = true;
                            strip.from = n0;
                            strip.to = n1;
                            facets.push_back(strip);
                        }
                    }
                }
            }
        }
        for (int sx : {-1, 1}) {
            for (int sy : {-1, 1}) {
                for (int sz : {-1, 1}) {
                    const QVector3D ex(float(sx), 0, 0), ey(0, float(sy), 0), ez(0, 0, float(sz));
                    const QVector3D centre = kFlat * (ex + ey + ez);
                    const int n = kArcSteps;
                    auto dir = [&](int i, int j) {
                        return (float(i) * ex + float(j) * ey + float(n - i - j) * ez).normalized();
                    };
                    auto add = [&](QVector3D d0, QVector3D d1, QVector3D d2) {
                        Facet tri;
                        tri.points = {centre + kBevel * d0, centre + kBevel * d1, centre + kBevel * d2};
                        tri.normal = (d0 + d1 + d2).normalized();
                        facets.push_back(tri);
                    };
                    for (int i = 0; i < n; ++i) {
                        for (int j = 0; i + j < n; ++j) {
                            add(dir(i, j), dir(i + 1, j), dir(i, j + 1));
                            if (i + j + 2 <= n) add(dir(i + 1, j), dir(i + 1, j + 1), dir(i, j + 1));
                        }
                    }
                }
            }
        }
        return facets;
    }();
    return mesh;
}

// --- The scene ----------------------------------------------------------------------------------
// World coordinates: x to the right, y away from the player, z up; the table is z = 0 and the
// resting die stands with its centre at (0, 0, 1). The camera looks down on it from the front.
constexpr double kElevation = 54 * kPi / 180; // of the camera above the table
constexpr float kYawDegrees = -27;            // the die is turned to show its right-hand face
constexpr double kCameraDistance = 11;        // from the die's centre, in half-edges
constexpr double kPixelsPerUnit = 20.5;       // half an edge on screen
constexpr QPointF kAnchor{36.0, 41.5};        // where the resting die's centre appears
const QVector3D kTarget(0, 0, 1);
const QVector3D kForward(0, float(std::cos(kElevation)), float(-std::sin(kElevation)));
const QVector3D kUp(0, float(std::sin(kElevation)), float(std::cos(kElevation)));
const QVector3D kEye = kTarget - float(kCameraDistance) * kForward;
// Light from the upper left, a little behind the die: the shadow falls to the lower right.
const QVector3D kLight = QVector3D(-0.5f, 0.3f, 1.0f).normalized();

QPointF project(QVector3D world) {
    const QVector3D rel = world - kTarget;
    const double depth = QVector3D::dotProduct(rel, kForward);
    const double scale = kPixelsPerUnit * kCameraDistance / (kCameraDistance + depth);
    return kAnchor + QPointF(rel.x() * scale, -QVector3D::dotProduct(rel, kUp) * scale);
}

// Colours are lit in linear light and written back in sRGB.
double toLinear(int c) { return std::pow(c / 255.0, 2.2); }
int toSrgb(double c) { return std::clamp(int(std::lround(255 * std::pow(std::clamp(c, 0.0, 1.0), 1 / 2.2))), 0, 255); }

struct Material {
    double r, g, b;
    double ambient, diffuse, specular, shininess;
};
const Material kIvory{toLinear(250), toLinear(244), toLinear(226), 0.36, 0.62, 0.30, 36};

QColor shade(const Material& m, QVector3D normal, QVector3D at) {
    const QVector3D view = (kEye - at).normalized();
    const QVector3D half = (kLight + view).normalized();
    const double diffuse = std::max(0.0f, QVector3D::dotProduct(normal, kLight));
    const double sky = 0.55 + 0.45 * normal.z(); // the room's light comes mostly from above
    const double glint = std::pow(std::max(0.0f, QVector3D::dotProduct(normal, half)), m.shininess);
    const double light = m.ambient * sky + m.diffuse * diffuse;
    const double spec = m.specular * glint;
    return QColor(toSrgb(m.r * light + spec), toSrgb(m.g * light + spec), toSrgb(m.b * light + spec));
}

// --- The tumble ---------------------------------------------------------------------------------
// The faces uppermost on the resting frames 1, 5, 9, 13, 17 and 21, in order.
int restingFace(int group) { return FrameFace[group % 6 + 1]; }

// Each face in that order lies beside the one before, so the die gets from one to the next by
// rolling a quarter turn over an edge. Starting with 1 up, 2 facing the player and 3 on the right,
// it rolls to the left and away from the player by turns and, after six quarter turns, stands
// exactly as it started.
const std::array<QQuaternion, 7>& restingOrientations() {
    static const std::array<QQuaternion, 7> table = [] {
        std::array<QQuaternion, 7> q;
        q[0] = QQuaternion::fromAxisAndAngle(0, 0, 1, -90);
        for (int g = 0; g < 6; ++g) {
            const QVector3D next = q[g].rotatedVector(face(restingFace(g + 1)).normal);
            const QVector3D side(std::round(next.x()), std::round(next.y()), 0);
            const QVector3D axis = QVector3D::crossProduct(side, QVector3D(0, 0, 1));
            q[g + 1] = (QQuaternion::fromAxisAndAngle(axis, 90) * q[g]).normalized();
        }
        return q;
    }();
    return table;
}

struct Pose {
    QQuaternion orientation; // body to world
    QVector3D centre;
    double lift; // of the lowest point above the table
};

Pose framePose(int frame) {
    const int group = (frame - 1) / 4;
    const float t = float((frame - 1) % 4) / 4.0f;
    const auto& rest = restingOrientations();
    Pose pose;
    pose.orientation =
        QQuaternion::fromAxisAndAngle(0, 0, 1, kYawDegrees) * QQuaternion::slerp(rest[group], rest[group + 1], t);
    // The die hops as it turns, so that its edge clears the table.
    const QVector3D r0 = pose.orientation.rotatedVector({1, 0, 0});
    const QVector3D r1 = pose.orientation.rotatedVector({0, 1, 0});
    const QVector3D r2 = pose.orientation.rotatedVector({0, 0, 1});
    const double reach = kFlat * (std::abs(r0.z()) + std::abs(r1.z()) + std::abs(r2.z())) + kBevel;
    pose.lift = 0.2 * std::sin(kPi * t);
    pose.centre = QVector3D(0, 0, float(reach + pose.lift));
    return pose;
}

// --- Soft shadows -------------------------------------------------------------------------------
// Three box blurs in a row come close to a Gaussian.
void blur(std::vector<float>& a, int width, int height, int radius) {
    if (radius < 1) return;
    std::vector<float> tmp(a.size());
    auto pass = [&](std::vector<float>& from, std::vector<float>& to, int count, int length, int stride, int step) {
        const float scale = 1.0f / float(2 * radius + 1);
        for (int line = 0; line < count; ++line) {
            const int base = line * stride;
            float sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += from[base + std::clamp(i, 0, length - 1) * step];
            for (int i = 0; i < length; ++i) {
                to[base + i * step] = sum * scale;
                sum += from[base + std::min(i + radius + 1, length - 1) * step] -
                       from[base + std::max(i - radius, 0) * step];
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(a, tmp, height, width, width, 1);
        pass(tmp, a, width, height, 1, width);
    }
}

// Darkens `image` by the blurred coverage of `mask` (alpha channel), at most by `strength`. The
// shadow fades out towards the picture's border, so that the border is the plain table colour
// and dice standing side by side show no cut-off shadows.
void castShadow(QImage& image, const QImage& mask, int radius, double strength, int fadeMargin) {
    const int w = mask.width(), h = mask.height();
    std::vector<float> a(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x) a[std::size_t(y) * w + x] = float(qAlpha(line[x])) / 255.0f;
    }
    blur(a, w, h, radius);
    // The shadow on the warm grey table is a deeper warm grey.
    constexpr int tintRed = 58, tintGreen = 50, tintBlue = 44;
    auto fade = [&](int from, int to) {
        const float t = std::clamp(float(std::min(from, to - 1 - from)) / float(fadeMargin), 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float rowFade = float(strength) * fade(y, h);
        for (int x = 0; x < w; ++x) {
            const float k = rowFade * fade(x, w) * a[std::size_t(y) * w + x];
            if (k <= 0) continue;
            const QRgb c = line[x];
            line[x] = qRgb(int(float(qRed(c)) + float(tintRed - qRed(c)) * k),
                           int(float(qGreen(c)) + float(tintGreen - qGreen(c)) * k),
                           int(float(qBlue(c)) + float(tintBlue - qBlue(c)) * k));
        }
    }
}

QImage blankImage(QSize size, qreal ratio, QImage::Format format) {
    return QImage(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)), format);
}

QPixmap finished(QImage image, qreal ratio) {
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

// --- Painting the die ---------------------------------------------------------------------------
void paintPips(QPainter& painter, const Pose& pose, const FaceFrame& f, QColor faceColour, qreal ratio) {
    const QVector3D u = pose.orientation.rotatedVector(f.u), v = pose.orientation.rotatedVector(f.v);
    const QVector3D n = pose.orientation.rotatedVector(f.normal);
    QPolygonF square, onScreen;
    for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        square << QPointF(su * kFlat, sv * kFlat);
        onScreen << project(pose.centre + n + kFlat * (float(su) * u + float(sv) * v));
    }
    QTransform toScreen;
    if (!QTransform::quadToQuad(square, onScreen, toScreen)) return;
    toScreen *= QTransform::fromScale(ratio, ratio);
    // A pip is a dimple: its wall nearest the light lies in shade, the far wall catches light.
    QPointF toLight(QVector3D::dotProduct(kLight, u), QVector3D::dotProduct(kLight, v));
    const double length = std::hypot(toLight.x(), toLight.y());
    toLight = length > 1e-3 ? toLight / length : QPointF(0, 1);
    const double lit = faceColour.lightnessF();
    auto ink = [&](int base) {
        const int c = int(base * (0.55 + 0.45 * lit));
        return QColor(c, c - 2, c - 4);
    };
    // Each pip's outline and shading are carried to the screen point by point: Qt fills a shape
    // much faster in plain device coordinates than through a perspective transformation.
    const double radius = pipRadius(f.pips);
    constexpr int kOutlinePoints = 28;
    painter.setPen(Qt::NoPen);
    for (QPointF c : pipLayout(f.pips)) {
        QPolygonF outline;
        for (int i = 0; i < kOutlinePoints; ++i) {
            const double angle = 2 * kPi * i / kOutlinePoints;
            outline << toScreen.map(c + radius * QPointF(std::cos(angle), std::sin(angle)));
        }
        QLinearGradient wall(toScreen.map(c + toLight * radius), toScreen.map(c - toLight * radius));
        wall.setColorAt(0.0, ink(22));
        wall.setColorAt(0.55, ink(34));
        wall.setColorAt(1.0, ink(92));
        painter.setBrush(wall);
        painter.drawPolygon(outline);
    }
}

QImage drawDie(int frame, qreal ratio) {
    QImage image = blankImage(Graphics::kDieSize, ratio, QImage::Format_RGB32);
    image.fill(Graphics::background());
    const Pose pose = framePose(frame);
    auto world = [&](QVector3D body) { return pose.centre + pose.orientation.rotatedVector(body); };

    // The shadow the light casts, and the darker contact shadow right under the die.
    {
        QImage cast = blankImage(Graphics::kDieSize, ratio, QImage::Format_ARGB32_Premultiplied);
        QImage contact = cast;
        cast.fill(Qt::transparent);
        contact.fill(Qt::transparent);
        QPainter castPainter(&cast), contactPainter(&contact);
        for (QPainter* p : {&castPainter, &contactPainter}) {
            p->setRenderHint(QPainter::Antialiasing);
            p->scale(ratio, ratio);
            p->setPen(Qt::NoPen);
            p->setBrush(Qt::black);
        }
        const double liftScale = 1.0 / (1.0 + 2.5 * pose.lift);
        for (const Facet& facet : dieMesh()) {
            const QVector3D n = pose.orientation.rotatedVector(facet.normal);
            QPolygonF onTable, under;
            for (QVector3D point : facet.points) {
                const QVector3D w = world(point);
                onTable << project(w - kLight * (w.z() / kLight.z()));
                under << project(QVector3D(w.x(), w.y(), 0));
            }
            if (QVector3D::dotProduct(n, kLight) > 0) castPainter.drawPolygon(onTable);
            if (n.z() < 0) contactPainter.drawPolygon(under);
        }
        castPainter.end();
        contactPainter.end();
        castShadow(image, cast, qRound((2.2 + 3.0 * pose.lift) * ratio), 0.42 * liftScale, qRound(7 * ratio));
        castShadow(image, contact, qRound(1.3 * ratio), 0.55 * liftScale * liftScale, qRound(7 * ratio));
    }

    // The body is laid out in device pixels by hand rather than through a scaled painter: Qt fills
    // gradients much faster when they need no transformation.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A convex solid: the facets turned towards the eye never overlap, so they need no sorting.
    // Each is outlined in its own colour as well, so no background shows through the seams.
    QPen seam;
    seam.setCosmetic(true);
    seam.setWidthF(1.0);
    seam.setJoinStyle(Qt::RoundJoin);
    std::array<QColor, kFaceCount> faceColours;
    std::array<bool, kFaceCount> faceShown{};
    for (const Facet& facet : dieMesh()) {
        const QVector3D n = pose.orientation.rotatedVector(facet.normal);
        QVector3D middle;
        QPolygonF polygon;
        for (QVector3D point : facet.points) {
            const QVector3D w = world(point);
            middle += w;
            polygon << project(w) * ratio;
        }
        middle /= float(facet.points.size());
        if (QVector3D::dotProduct(n, kEye - middle) <= 0) continue;
        const QColor colour = shade(kIvory, n, middle);
        QBrush brush(colour);
        const QPointF along = polygon[1] - polygon[0];
        const double length = std::hypot(along.x(), along.y());
        if (facet.strip && length > 1e-6) {
            // Across the strip, from the middle of one long side to the other.
            const QPointF a = (polygon[0] + polygon[1]) / 2, b = (polygon[2] + polygon[3]) / 2;
            const QPointF across = QPointF(-along.y(), along.x()) / length;
            const QPointF end = a + across * QPointF::dotProduct(b - a, across);
            QLinearGradient gradient(a, end);
            const QVector3D w0 = (world(facet.points[0]) + world(facet.points[1])) / 2;
            const QVector3D w1 = (world(facet.points[2]) + world(facet.points[3])) / 2;
            gradient.setColorAt(0, shade(kIvory, pose.orientation.rotatedVector(facet.from), w0));
            gradient.setColorAt(1, shade(kIvory, pose.orientation.rotatedVector(facet.to), w1));
            brush = QBrush(gradient);
        }
        seam.setColor(colour);
        painter.setPen(seam);
        painter.setBrush(brush);
        painter.drawPolygon(polygon);
        if (facet.face >= 0) {
            faceColours[std::size_t(facet.face)] = colour;
            faceShown[std::size_t(facet.face)] = true;
        }
    }
    for (std::size_t i = 0; i < faces().size(); ++i)
        if (faceShown[i]) paintPips(painter, pose, faces()[i], faceColours[i], ratio);
    return image;
}

// --- The cup ------------------------------------------------------------------------------------
// A leather dice cup, a little wider at the mouth than at the foot, seen from slightly above.
// It is drawn upright round its own axis (x to the right, y down, the middle at 0, 0) and then
// swung about its middle to one side or the other.
class CupShape {
public:
    static constexpr double kTopY = -56, kBottomY = 52;
    static constexpr double kTopRadius = 41, kBottomRadius = 34;
    static constexpr double kTopDepth = 11, kBottomDepth = 8.5; // half heights of the ellipses

    static double radiusAt(double y) { return along(y, kTopRadius, kBottomRadius); }
    static double depthAt(double y) { return along(y, kTopDepth, kBottomDepth); }
    static QRectF ring(double y, double grow = 0) {
        const double a = radiusAt(y) + grow, b = depthAt(y) + grow * 0.25;
        return QRectF(-a, y - b, 2 * a, 2 * b);
    }
    // The visible wall between two heights: its upper and lower borders follow the near half of
    // the ring at each height.
    static QPainterPath wall(double y0, double y1, double grow = 0) {
        QPainterPath path;
        const QRectF top = ring(y0, grow), bottom = ring(y1, grow);
        path.moveTo(top.left(), y0);
        path.lineTo(bottom.left(), y1);
        path.arcTo(bottom, 180, 180);
        path.lineTo(top.right(), y0);
        path.arcTo(top, 0, -180);
        path.closeSubpath();
        return path;
    }

private:
    static double along(double y, double top, double bottom) {
        return top + (bottom - top) * (y - kTopY) / (kBottomY - kTopY);
    }
};

// Leather lit from the upper left: a rounded shine left of the middle, dark towards the sides.
QLinearGradient leather(double radius, double darken) {
    QLinearGradient gradient(-radius, 0, radius, 0);
    const std::pair<double, QColor> stops[] = {
        {0.00, QColor(52, 26, 12)},  {0.10, QColor(96, 52, 24)},  {0.30, QColor(150, 88, 44)},
        {0.40, QColor(160, 98, 52)}, {0.62, QColor(116, 64, 30)}, {0.88, QColor(70, 36, 16)},
        {1.00, QColor(40, 20, 9)},
    };
    for (const auto& [at, colour] : stops) gradient.setColorAt(at, colour.darker(int(100 * darken)));
    return gradient;
}

QImage drawCup(int which, qreal ratio) {
    using C = CupShape;
    QImage image = blankImage(Graphics::kCupSize, ratio, QImage::Format_RGB32);
    image.fill(Graphics::background());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    const double tilt = which == 1 ? -11.0 : 11.0;

    // A faint shadow on the table below the cup, which is held up while it is shaken.
    {
        const QPointF centre(65 + tilt * 0.6, 150);
        QRadialGradient shadow(centre, 46);
        shadow.setColorAt(0.0, QColor(60, 52, 46, 90));
        shadow.setColorAt(1.0, QColor(60, 52, 46, 0));
        painter.save();
        painter.translate(centre);
        painter.scale(1.0, 0.18);
        painter.translate(-centre);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawEllipse(centre, 46, 46);
        painter.restore();
    }

    painter.translate(65, 84);
    painter.rotate(tilt);
    painter.setPen(Qt::NoPen);
    const QPainterPath body = C::wall(C::kTopY, C::kBottomY);
    painter.setBrush(leather(C::kTopRadius - 2, 1.0));
    painter.drawPath(body);

    painter.save();
    painter.setClipPath(body);
    // Grain: a scatter of faint flecks, the same every time.
    QRandomGenerator grain(20240607u + unsigned(which));
    for (int i = 0; i < 700; ++i) {
        const double y = C::kTopY + grain.generateDouble() * (C::kBottomY + C::kBottomDepth - C::kTopY);
        const double x = (grain.generateDouble() * 2 - 1) * C::radiusAt(y);
        const bool dark = grain.bounded(3) != 0;
        painter.setBrush(dark ? QColor(30, 14, 4, 34) : QColor(255, 220, 170, 16));
        painter.drawEllipse(QPointF(x, y), 0.6, 0.6);
    }
    // Two darker bands, near the mouth and near the foot, each held by a seam of stitches.
    auto band = [&](double y0, double y1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 18, 6, 95));
        painter.drawPath(C::wall(y0, y1, 1));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(28, 12, 4, 150), 1.0));
        painter.drawArc(C::ring(y0), 180 * 16, 180 * 16);
        painter.setPen(QPen(QColor(230, 180, 120, 60), 0.8));
        painter.drawArc(C::ring(y1 + 0.9), 180 * 16, 180 * 16);
        QPen stitch(QColor(226, 196, 142, 200), 1.2);
        stitch.setDashPattern({2.0, 2.2});
        stitch.setCapStyle(Qt::FlatCap);
        painter.setPen(stitch);
        painter.drawArc(C::ring((y0 + y1) / 2, -2), 192 * 16, 156 * 16);
    };
    band(-45, -32);
    band(31, 43);
    // A soft sheen down the lit side.
    QLinearGradient sheen(-C::kTopRadius, 0, C::kTopRadius, 0);
    sheen.setColorAt(0.20, QColor(255, 235, 200, 0));
    sheen.setColorAt(0.33, QColor(255, 235, 200, 56));
    sheen.setColorAt(0.46, QColor(255, 235, 200, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawRect(body.boundingRect());
    painter.restore();

    // The foot: a rolled edge, a little proud of the wall.
    painter.setBrush(leather(C::kBottomRadius, 1.35));
    painter.drawPath(C::wall(C::kBottomY - 5, C::kBottomY, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(236, 184, 124, 90), 0.9));
    painter.drawArc(C::ring(C::kBottomY - 5, 1.2), 200 * 16, 120 * 16);

    // The rolled rim and the dark inside of the mouth.
    QLinearGradient rim(-C::kTopRadius - 4, 0, C::kTopRadius + 4, 0);
    rim.setColorAt(0.0, QColor(62, 30, 12));
    rim.setColorAt(0.32, QColor(176, 110, 60));
    rim.setColorAt(0.7, QColor(110, 58, 26));
    rim.setColorAt(1.0, QColor(48, 22, 8));
    painter.setBrush(rim);
    painter.setPen(QPen(QColor(36, 16, 6), 0.9));
    painter.drawEllipse(QPointF(0, C::kTopY), C::kTopRadius + 3.5, C::kTopDepth + 3.2);
    QLinearGradient inside(0, C::kTopY - C::kTopDepth + 2, 0, C::kTopY + C::kTopDepth - 2);
    inside.setColorAt(0.0, QColor(86, 46, 20));
    inside.setColorAt(0.55, QColor(34, 16, 6));
    inside.setColorAt(1.0, QColor(14, 6, 2));
    painter.setBrush(inside);
    painter.setPen(QPen(QColor(30, 14, 4), 0.8));
    painter.drawEllipse(QPointF(0, C::kTopY + 0.8), C::kTopRadius - 3.5, C::kTopDepth - 3.0);
    // Light catching the top of the rim.
    painter.setPen(QPen(QColor(255, 226, 180, 120), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(
        QRectF(-C::kTopRadius - 1.5, C::kTopY - C::kTopDepth - 1.6, 2 * C::kTopRadius + 3, 2 * C::kTopDepth + 3.2),
        95 * 16, 70 * 16);
    return image;
}

// --- The arrow ----------------------------------------------------------------------------------
QImage drawArrow(qreal ratio) {
    QImage image = blankImage(Graphics::kArrowSize, ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    // On half pixels, so that the one-pixel outline lands on whole pixels at every ratio.
    QPolygonF shape;
    shape << QPointF(1.0, 7.0) << QPointF(11.5, 0.5) << QPointF(11.5, 3.5) << QPointF(25.5, 3.5) << QPointF(25.5, 10.5)
          << QPointF(11.5, 10.5) << QPointF(11.5, 13.5);
    QLinearGradient fill(0, 0.5, 0, 13.5);
    fill.setColorAt(0.0, QColor(255, 92, 70));
    fill.setColorAt(0.45, QColor(222, 30, 20));
    fill.setColorAt(1.0, QColor(150, 10, 8));
    QPen outline(QColor(84, 0, 0), 1.0);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawPolygon(shape);
    // A glint along the top of the shaft.
    painter.setPen(QPen(QColor(255, 200, 190, 170), 1.0));
    painter.drawLine(QPointF(12.5, 5.5), QPointF(24.0, 5.5));
    return image;
}

} // namespace

QColor Graphics::background() { return palette::kGameFace; }

Graphics::Set& Graphics::set(qreal devicePixelRatio) { return m_sets[qRound(devicePixelRatio * 100)]; }

QPixmap Graphics::AniDice(int frame, qreal devicePixelRatio) {
    if (frame < 1 || frame > kDieFrames) return {};
    QPixmap& picture = set(devicePixelRatio).dice[std::size_t(frame - 1)];
    if (picture.isNull()) picture = finished(drawDie(frame, devicePixelRatio), devicePixelRatio);
    return picture;
}

QPixmap Graphics::Cup(int which, qreal devicePixelRatio) {
    if (which < 1 || which > kCups) return {};
    QPixmap& picture = set(devicePixelRatio).cups[std::size_t(which - 1)];
    if (picture.isNull()) picture = finished(drawCup(which, devicePixelRatio), devicePixelRatio);
    return picture;
}

QPixmap Graphics::Arrow1(qreal devicePixelRatio) {
    QPixmap& picture = set(devicePixelRatio).arrow;
    if (picture.isNull()) picture = finished(drawArrow(devicePixelRatio), devicePixelRatio);
    return picture;
}

QPolygonF Graphics::dieTopFace() {
    const Pose pose = framePose(1);
    const FaceFrame& top = face(restingFace(0));
    const QVector3D n = pose.orientation.rotatedVector(top.normal);
    const QVector3D u = pose.orientation.rotatedVector(top.u), v = pose.orientation.rotatedVector(top.v);
    QPolygonF outline;
    for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        outline << project(pose.centre + n + kFlat * (float(su) * u + float(sv) * v));
    return outline;
}

} // namespace quintabble::ui
