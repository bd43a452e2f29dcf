#pragma once
// The die as a solid, in body coordinates: half an edge is 1. Face 1 looks along +Z, 2 along +X
// and 3 along +Y, so 1, 2 and 3 run counterclockwise round their shared corner; each face's
// opposite makes it up to 7. Edges and corners are rounded with radius kBevel, which leaves each
// face a flat square of half width kFlat, on which the pips sit.

#include <QPointF>
#include <QVector3D>

#include <array>
#include <vector>

namespace quintabble::ui::pictures {

constexpr float kBevel = 0.22f;
constexpr float kFlat = 1.0f - kBevel;
constexpr int kArcSteps = 7; // facets per rounded edge

struct FaceFrame {
    int pips;
    QVector3D normal, u, v; // u x v = normal: (u, v) are right-handed seen from outside
};

constexpr int kFaceCount = 6;
const std::array<FaceFrame, kFaceCount>& faces();
const FaceFrame& face(int pips);

// Pip centres on a face, in its (u, v) coordinates, and their radius.
std::vector<QPointF> pipLayout(int pips);
double pipRadius(int pips);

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
const std::vector<Facet>& dieMesh();

} // namespace quintabble::ui::pictures
