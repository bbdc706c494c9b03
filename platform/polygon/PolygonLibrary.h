#pragma once

// The polygon library behind the engine's triangulation: one job at a time
// (per thread) is started with init2D or init3D, triangulated directly or
// after a Boolean operation, read back with triangles2D / triangles3D and
// ended with deinit.
//
// Polygons are given as parallel coordinate arrays of all corners one after
// the other; lengths[i] is the corner count of polygon i. Polygon 0 is the
// subject (the outer contour), the others are holes or Boolean operands.
// Coordinates are multiplied by `scale` for the Boolean operation, which
// works on integers; corners that come out unchanged keep their exact input
// coordinates. Triangles come back counter-clockwise in the job's plane. In
// 3D the plane is that of polygon 0's outline (the given normal stands in
// when the outline has no net area), the other polygons' corners are taken
// onto it, and the triangles run counter-clockwise about it, facing the
// side its given normal points to. Polygons with fewer than three corners
// are ignored.
//
// Boolean operations by Clipper, triangulation by CGAL's constrained
// Delaunay triangulation; neither library's exceptions leave this layer.

namespace PolygonLibrary {

// Boolean operation codes.
inline constexpr int kIntersection = 0;
inline constexpr int kUnion = 1;
inline constexpr int kDifference = 2;
inline constexpr int kXor = 3;

// 0 when the job started; non-zero for bad input (no polygon, a negative
// corner count, a scale that is not positive, a degenerate plane in 3D).
int init2D(const double *x, const double *y, const int *lengths, int polygonCount, double scale);
int init3D(const double *x, const double *y, const double *z, const double *nx, const double *ny,
           const double *nz, const int *lengths, int polygonCount, double scale);

// Triangulates all polygons of the job as they are: the regions inside an
// odd number of contours are filled. Out: the triangle count, the vertex
// count and the contour count of the triangulation (0 on failure).
void triangulate2D(int *triangleCount, int *vertexCount, int *contourCount);
void triangulate3D(int *triangleCount, int *vertexCount, int *contourCount);

// Polygon 0 combined with the others by the operation (kDifference: the
// outer contour minus the holes), then triangulated.
void boolean2D(int operation, int *triangleCount, int *vertexCount, int *contourCount);
void boolean3D(int operation, int *triangleCount, int *vertexCount, int *contourCount);

// Fill the triangle corners, three per triangle, into arrays with room for
// 3 x triangle count values each: the job's two plane coordinates / x, y, z.
void triangles2D(double *a, double *b);
void triangles3D(double *x, double *y, double *z);

// Ends the job and frees what it holds.
void deinit();

} // namespace PolygonLibrary
