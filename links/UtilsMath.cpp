/*
 * Builds plane vectors and 3 x 3 matrices, combines them, and turns the resulting vertices into
 * whole pixel positions.
 */
#include "links/UtilsMath.h"

#include <climits>
#include <cmath>

namespace {

int RoundToInt(float value) {
  // The limits are tested before the cast, because converting a value outside the range of int is
  // undefined.
  const double v = std::nearbyint(double(value));
  if (std::isnan(v))
    return 0;
  if (v <= double(INT_MIN))
    return INT_MIN;
  if (v >= double(INT_MAX))
    return INT_MAX;
  return int(v);
}

} // namespace

TPoint2D Point2D(float x, float y) { return TPoint2D{x, y}; }

TVector3D Vector3D(float x, float y) { return TVector3D{x, y, 0}; }

TVector3D Vertex3D(float x, float y) { return TVector3D{x, y, 1}; }

TMatrix33 Matrix33Identity() { return TMatrix33{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; }

TMatrix33 Matrix33Scaling(const TVector3D &V) {
  TMatrix33 m = Matrix33Identity();
  m.M[0][0] = V.x;
  m.M[1][1] = V.y;
  return m;
}

TMatrix33 Matrix33Translation(const TVector3D &V) {
  TMatrix33 m = Matrix33Identity();
  // The offsets sit in the bottom row, which is multiplied by w: vertices move, vectors with w = 0
  // do not.
  m.M[2][0] = V.x;
  m.M[2][1] = V.y;
  return m;
}

// A takes effect first: scaling by 2, then moving by (10, 0), takes vertex (3, 4) to (16, 8); the
// reverse order gives (26, 8).
TMatrix33 Matrix33Multiplication(const TMatrix33 &A, const TMatrix33 &B) {
  TMatrix33 m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0;
      for (int k = 0; k < 3; ++k)
        sum += double(A.M[i][k]) * double(B.M[k][j]);
      m.M[i][j] = float(sum);
    }
  return m;
}

TVector3D Vertex3DMatrix33Multiplication(const TVector3D &V, const TMatrix33 &M) {
  const double x = V.x, y = V.y, w = V.w;
  return TVector3D{float(x * M.M[0][0] + y * M.M[1][0] + w * M.M[2][0]),
                   float(x * M.M[0][1] + y * M.M[1][1] + w * M.M[2][1]),
                   float(x * M.M[0][2] + y * M.M[1][2] + w * M.M[2][2])};
}

QPoint Vertex3DToPoint(const TVector3D &V) { return QPoint(RoundToInt(V.x), RoundToInt(V.y)); }
