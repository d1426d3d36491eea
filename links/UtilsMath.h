// Plane geometry of the preset and layout viewers: points, homogeneous vectors and 3 x 3 matrices.
// Vertices are row vectors multiplied from the left, so Scaling * Translation first scales, then moves.
#pragma once
#include <QPoint>

struct TPoint2D {
  float x;
  float y;
};

// w is 0 for a vector, 1 for a vertex.
struct TVector3D {
  float x;
  float y;
  float w;
};

// Row by row: M[row][column].
struct TMatrix33 {
  float M[3][3];
};

TPoint2D Point2D(float x, float y);
TVector3D Vector3D(float x, float y);
TVector3D Vertex3D(float x, float y);
TMatrix33 Matrix33Identity();
TMatrix33 Matrix33Scaling(const TVector3D &V);
TMatrix33 Matrix33Translation(const TVector3D &V);
TMatrix33 Matrix33Multiplication(const TMatrix33 &A, const TMatrix33 &B);
TVector3D Vertex3DMatrix33Multiplication(const TVector3D &V, const TMatrix33 &M);
// x and y rounded half to even (w is not divided out); beyond the integer range they stop at its ends.
QPoint Vertex3DToPoint(const TVector3D &V);
