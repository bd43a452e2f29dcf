/*
 * Builds, once on first use and held in function-local statics, the geometry of a die with rounded
 * edges: the six face frames, the pip positions on a face, and a mesh of flat squares, edge strips
 * and corner patches. The mesh puts each face's flat square first, so its face number indexes
 * faces(). Strips also carry the normals at both long sides, so a painter can shade across them.
 * Every strip and corner patch sits at kBevel out from a point at kFlat along the axes.
 */
#include "game/qt/pictures/die_solid.h"

#include <algorithm>
#include <utility>

namespace quintabble::ui::pictures {

// Each row holds the pips, then the outward normal, then the face's u and v axes. Opposite faces
// sum to seven.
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

// Only pips from 1 to 6 are in the table, so only those may be asked for.
const FaceFrame& face(int pips) {
    return *std::find_if(faces().begin(), faces().end(), [&](const FaceFrame& f) { return f.pips == pips; });
}

// Pip centres on a face, in its (u, v) coordinates.
std::vector<QPointF> pipLayout(int pips) {
    // Pip centres lie in the same (u, v) units as kFlat, since paintPips maps the ±kFlat square
    // and the pips through one transform.
    constexpr double p = 0.48;
    switch (pips) {
    case 1: return {{0, 0}};
    case 2: return {{-p, -p}, {p, p}};
    case 3: return {{-p, -p}, {0, 0}, {p, p}};
    case 4: return {{-p, -p}, {p, -p}, {-p, p}, {p, p}};
    case 5: return {{-p, -p}, {p, -p}, {0, 0}, {-p, p}, {p, p}};
    // Six pips are two columns of three, at u = ±p.
    default: return {{-p, -p}, {-p, 0}, {-p, p}, {p, -p}, {p, 0}, {p, p}};
    }
}
// A lone pip is drawn larger than the pips of the other faces.
double pipRadius(int pips) { return pips == 1 ? 0.25 : 0.165; }

const std::vector<Facet>& dieMesh() {
    static const std::vector<Facet> mesh = [] {
        std::vector<Facet> facets;
        const QVector3D axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (const FaceFrame& f : faces()) {
            Facet flat;
            for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
                flat.points.push_back(f.normal + kFlat * (su * f.u + sv * f.v));
            flat.normal = f.normal;
            // Only flat squares have been pushed so far, so this equals the face's index in
            // faces().
            flat.face = int(facets.size());
            facets.push_back(flat);
        }
        // Direction of step m of n on the quarter arc from a to b; the corner patches use the
        // same directions along their borders, so no cracks open between the pieces.
        auto arc = [](QVector3D a, QVector3D b, int m, int n) {
            // Step 0 gives a and step n gives b. The mix is normalized after a straight blend, so
            // the steps are not equal angles.
            return (float(n - m) * a + float(m) * b).normalized();
        };
        for (int i = 0; i < 3; ++i) {
            for (int j = i + 1; j < 3; ++j) {
                // k is the axis the edge runs along. Three axis pairs times four sign pairs give
                // the twelve edges.
                const int k = 3 - i - j;
                for (int si : {-1, 1}) {
                    for (int sj : {-1, 1}) {
                        const QVector3D a = float(si) * axis[i], b = float(sj) * axis[j];
                        const QVector3D centre = kFlat * (a + b);
                        for (int m = 0; m < kArcSteps; ++m) {
                            const QVector3D n0 = arc(a, b, m, kArcSteps), n1 = arc(a, b, m + 1, kArcSteps);
                            Facet strip;
                            // Points 0 and 1 lie on the n0 side and points 2 and 3 on the n1 side;
                            // drawDie's gradient across a strip depends on this order.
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
                        // With i = 0 this equals arc(ez, ey, j, n), so the patch border meets the
                        // strip beside it.
                        return (float(i) * ex + float(j) * ey + float(n - i - j) * ez).normalized();
                    };
                    auto add = [&](QVector3D d0, QVector3D d1, QVector3D d2) {
                        Facet tri;
                        tri.points = {centre + kBevel * d0, centre + kBevel * d1, centre + kBevel * d2};
                        tri.normal = (d0 + d1 + d2).normalized();
                        facets.push_back(tri);
                    };
                    // Upright triangles exist for every i + j < n, inverted ones only where i + j
                    // + 2 ≤ n: n² in all, so n = 3 gives 6 + 3 = 9.
                    for (int i = 0; i < n; ++i) {
                        for (int j = 0; i + j < n; ++j) {
                            add(dir(i, j), dir(i + 1, j), dir(i, j + 1));
                            if (i + j + 2 <= n) add(dir(i + 1, j), dir(i + 1, j + 1), dir(i, j + 1));
                        }
                    }
                }
            }
        }
        // Facet count is 6 + 12·kArcSteps + 8·kArcSteps². With kArcSteps of 3 that is 6 + 36 + 72
        // = 114.
        return facets;
    }();
    return mesh;
}

} // namespace quintabble::ui::pictures
