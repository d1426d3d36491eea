/*
 * Checks the 3x3 matrix helpers on row vectors, where the vector stands to the left of the matrix
 * and the left factor of a product therefore acts first, and the rounding of a result to a
 * whole-number point. Results are compared exactly, which works because the small numbers used
 * here are held by a float without error.
 */
#include "links/UtilsMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Matrix33, TransformsVertexRowVectors) {
  // With (4, 5), scaling first gives (8, 15) and then (18, 35). The next matrix moves first to
  // (14, 25) and then gives (28, 75), so swapped factors show up.
  const TMatrix33 scaleThenMove = Matrix33Multiplication(Matrix33Scaling(Vector3D(2, 3)),
                                                         Matrix33Translation(Vector3D(10, 20)));
  const TMatrix33 moveThenScale = Matrix33Multiplication(Matrix33Translation(Vector3D(10, 20)),
                                                         Matrix33Scaling(Vector3D(2, 3)));
  struct Case {
    const char *what;
    TVector3D in;
    TMatrix33 m;
    TVector3D out;
  };
  const Case cases[] = {
      {"identity", Vertex3D(4, 5), Matrix33Identity(), {4, 5, 1}},
      {"scaling", Vertex3D(4, 5), Matrix33Scaling(Vector3D(2, 3)), {8, 15, 1}},
      {"translation", Vertex3D(4, 5), Matrix33Translation(Vector3D(10, 20)), {14, 25, 1}},
      {"a vector is not moved", Vector3D(4, 5), Matrix33Translation(Vector3D(10, 20)), {4, 5, 0}},
      {"scaling then translation", Vertex3D(4, 5), scaleThenMove, {18, 35, 1}},
      {"translation then scaling", Vertex3D(4, 5), moveThenScale, {28, 75, 1}},
      {"full matrix", {1, 2, 3}, TMatrix33{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}, {30, 36, 42}},
  };
  for (const Case &c : cases) {
    const TVector3D v = Vertex3DMatrix33Multiplication(c.in, c.m);
    EXPECT_EQ(v.x, c.out.x) << c.what;
    EXPECT_EQ(v.y, c.out.y) << c.what;
    EXPECT_EQ(v.w, c.out.w) << c.what;
  }
  const TMatrix33 product =
      Matrix33Multiplication(TMatrix33{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}, TMatrix33{{{9, 8, 7}, {6, 5, 4}, {3, 2, 1}}});
  // Row 0, column 0 is 1*9 + 2*6 + 3*3 = 30.
  const float expected[3][3] = {{30, 24, 18}, {84, 69, 54}, {138, 114, 90}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(product.M[i][j], expected[i][j]) << i << "," << j;
  const TPoint2D p = Point2D(1.5f, -2.5f);
  EXPECT_EQ(p.x, 1.5f);
  EXPECT_EQ(p.y, -2.5f);
}

TEST(Vertex3DToPoint, RoundsHalfToEvenWithoutDividingW) {
  struct Case {
    TVector3D v;
    QPoint p;
  };
  // The ties 2.5 and 3.5 go to the even neighbours 2 and 4, a w of 2 leaves (10, 20) as it is,
  // values beyond 32 bits stop at the bounds, and NaN becomes 0.
  const Case cases[] = {
      {{2.5f, 3.5f, 1}, {2, 4}},       {{-2.5f, -3.5f, 1}, {-2, -4}}, {{0.49f, 0.51f, 1}, {0, 1}},
      {{10, 20, 2}, {10, 20}},         {{1e20f, -1e20f, 1}, {INT32_MAX, INT32_MIN}},
      {{NAN, 3, 1}, {0, 3}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Vertex3DToPoint(c.v), c.p) << c.v.x << "," << c.v.y;
}

} // namespace
