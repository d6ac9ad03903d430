#include "aero/vortex_influence.h"

#include <cmath>
#include <numbers>

namespace trimmora::aero {

namespace {

using Eigen::Vector3d;

// The three parts of a horseshoe are declared inline so that the compiler
// keeps the whole horseshoe in one body: this is the lattice's inner loop.

// Velocity (times 4π) of a unit vortex segment at the point that lies r1
// from its start and r2 from its end.
inline Vector3d SegmentVelocity(const Vector3d& r1, const Vector3d& r2, double core_squared) {
  const Vector3d cross = r1.cross(r2);
  const double cross_squared = cross.squaredNorm();
  const double r1_squared = r1.squaredNorm();
  const double r2_squared = r2.squaredNorm();
  // On the vortex line or its extension the singular kernel gives nothing.
  if (core_squared == 0 && cross_squared <= 1e-20 * r1_squared * r2_squared) return Vector3d::Zero();
  if (r1_squared == 0 || r2_squared == 0) return Vector3d::Zero();
  const Vector3d r0 = r1 - r2;  // the segment itself
  const double along = r0.dot(r1 / std::sqrt(r1_squared) - r2 / std::sqrt(r2_squared));
  return cross * (along / (cross_squared + core_squared * r0.squaredNorm()));
}

// Velocity (times 4π) of a unit vortex running from its start straight
// downstream (+x) to infinity, at the point that lies r from the start: it
// turns about the x axis, (0, -z, y) / h².
inline Vector3d TrailingVelocity(const Vector3d& r, double core_squared) {
  const double h_squared = r.y() * r.y() + r.z() * r.z();
  if (core_squared == 0 && h_squared == 0) return Vector3d::Zero();
  const double length = std::sqrt(r.x() * r.x() + h_squared);
  if (length == 0) return Vector3d::Zero();
  return Vector3d(0, -r.z(), r.y()) * ((1 + r.x() / length) / (h_squared + core_squared));
}

// The horseshoe from infinity to a, a to b, b to infinity, at p.
inline Vector3d OneHorseshoe(const Vector3d& a, const Vector3d& b, const Vector3d& p, double core_squared) {
  const Vector3d r1 = p - a;
  const Vector3d r2 = p - b;
  return SegmentVelocity(r1, r2, core_squared) + TrailingVelocity(r2, core_squared) -
         TrailingVelocity(r1, core_squared);
}

// A point's mirror image in the plane of symmetry.
Vector3d Mirrored(const Vector3d& v) { return {v.x(), -v.y(), v.z()}; }

}  // namespace

Vector3d HorseshoeVelocity(const LatticePanel& panel, const Vector3d& p, double core_squared) {
  // The mirror image runs from b' to a': the bound vortex keeps its
  // direction, so the loading is symmetric.
  return OneHorseshoe(panel.a, panel.b, p, core_squared) +
         OneHorseshoe(Mirrored(panel.b), Mirrored(panel.a), p, core_squared);
}

Eigen::MatrixXd InfluenceMatrix(const std::vector<const std::vector<LatticePanel>*>& blocks) {
  Eigen::Index total = 0;
  for (const auto* b : blocks) total += static_cast<Eigen::Index>(b->size());
  Eigen::MatrixXd a(total, total);
  const double scale = 1 / (4 * std::numbers::pi);
  Eigen::Index col = 0;
  for (std::size_t sb = 0; sb < blocks.size(); ++sb) {
    for (const LatticePanel& source : *blocks[sb]) {
      Eigen::Index row = 0;
      for (std::size_t tb = 0; tb < blocks.size(); ++tb) {
        const double core_squared = sb == tb ? 0.0 : source.core * source.core;
        for (const LatticePanel& target : *blocks[tb]) {
          a(row++, col) = scale * HorseshoeVelocity(source, target.control, core_squared).dot(target.normal);
        }
      }
      ++col;
    }
  }
  return a;
}

}  // namespace trimmora::aero
