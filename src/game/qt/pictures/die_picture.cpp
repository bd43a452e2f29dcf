#include "game/qt/pictures/die_picture.h"

#include "game/dice_frames.h"
#include "game/qt/artwork.h"
#include "game/qt/pictures/die_solid.h"
#include "game/qt/pictures/scene.h"
#include "game/qt/pictures/soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuaternion>
#include <QTransform>

#include <array>
#include <utility>

namespace quintabble::ui::pictures {
namespace {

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

} // namespace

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

QPolygonF dieTopFace() {
    const Pose pose = framePose(1);
    const FaceFrame& top = face(restingFace(0));
    const QVector3D n = pose.orientation.rotatedVector(top.normal);
    const QVector3D u = pose.orientation.rotatedVector(top.u), v = pose.orientation.rotatedVector(top.v);
    QPolygonF outline;
    for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        outline << project(pose.centre + n + kFlat * (float(su) * u + float(sv) * v));
    return outline;
}

} // namespace quintabble::ui::pictures
