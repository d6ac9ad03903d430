#include "aero/vortex_influence.h"

#include <cmath>
#include <numbers>

namespace trimmora::aero {

namespace {

// Vertical velocity (times 4π) at p of a unit vortex from a to b.
double SegmentDownwash(double ax, double ay, double az, double bx, double by, double bz, double px, double py,
                       double pz, double core_squared) {
  const double r1x = px - ax, r1y = py - ay, r1z = pz - az;
  const double r2x = px - bx, r2y = py - by, r2z = pz - bz;
  const double cx = r1y * r2z - r1z * r2y;
  const double cy = r1z * r2x - r1x * r2z;
  const double cz = r1x * r2y - r1y * r2x;
  const double cross_squared = cx * cx + cy * cy + cz * cz;
  const double r1_squared = r1x * r1x + r1y * r1y + r1z * r1z;
  const double r2_squared = r2x * r2x + r2y * r2y + r2z * r2z;
  // On the vortex line or its extension the singular kernel gives nothing.
  if (core_squared == 0 && cross_squared <= 1e-20 * r1_squared * r2_squared) return 0;
  if (r1_squared == 0 || r2_squared == 0) return 0;
  const double r0x = bx - ax, r0y = by - ay, r0z = bz - az;
  const double r0_squared = r0x * r0x + r0y * r0y + r0z * r0z;
  const double r1 = std::sqrt(r1_squared), r2 = std::sqrt(r2_squared);
  const double along = r0x * (r1x / r1 - r2x / r2) + r0y * (r1y / r1 - r2y / r2) + r0z * (r1z / r1 - r2z / r2);
  return cz * along / (cross_squared + core_squared * r0_squared);
}

// Vertical velocity (times 4π) at p of a unit vortex from a straight
// downstream (+x) to infinity.
double TrailingDownwash(double ax, double ay, double az, double px, double py, double pz, double core_squared) {
  const double rx = px - ax, ry = py - ay, rz = pz - az;
  const double h_squared = ry * ry + rz * rz;
  if (core_squared == 0 && h_squared == 0) return 0;
  const double r = std::sqrt(rx * rx + h_squared);
  if (r == 0) return 0;
  return ry / (h_squared + core_squared) * (1 + rx / r);
}

// The horseshoe from infinity to a, a to b, b to infinity.
double OneHorseshoe(double ax, double ay, double bx, double by, double z, double px, double py, double pz,
                    double core_squared) {
  return SegmentDownwash(ax, ay, z, bx, by, z, px, py, pz, core_squared) +
         TrailingDownwash(bx, by, z, px, py, pz, core_squared) -
         TrailingDownwash(ax, ay, z, px, py, pz, core_squared);
}

}  // namespace

double HorseshoeDownwash(const LatticePanel& q, double px, double py, double pz, double core_squared) {
  // The mirror image runs from (xb, -yb) to (xa, -ya): the bound vortex keeps
  // its direction, so the loading is symmetric.
  return OneHorseshoe(q.xa, q.ya, q.xb, q.yb, q.z, px, py, pz, core_squared) +
         OneHorseshoe(q.xb, -q.yb, q.xa, -q.ya, q.z, px, py, pz, core_squared);
}

Eigen::MatrixXd InfluenceMatrix(const std::vector<const std::vector<LatticePanel>*>& blocks, double core) {
  Eigen::Index total = 0;
  for (const auto* b : blocks) total += static_cast<Eigen::Index>(b->size());
  Eigen::MatrixXd a(total, total);
  const double scale = 1 / (4 * std::numbers::pi);
  Eigen::Index col = 0;
  for (std::size_t sb = 0; sb < blocks.size(); ++sb) {
    for (const LatticePanel& source : *blocks[sb]) {
      Eigen::Index row = 0;
      for (std::size_t tb = 0; tb < blocks.size(); ++tb) {
        const double core_squared = sb == tb ? 0.0 : core * core;
        for (const LatticePanel& target : *blocks[tb]) {
          a(row++, col) = scale * HorseshoeDownwash(source, target.xc, target.yc, target.z, core_squared);
        }
      }
      ++col;
    }
  }
  return a;
}

}  // namespace trimmora::aero
