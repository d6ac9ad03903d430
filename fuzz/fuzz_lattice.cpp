// The vortex lattice over typed planforms of any shape: random station
// counts, spans, chords, sweeps, levers, tail heights and lattice sizes,
// extreme and degenerate values included. Every input gives either a German
// message and no numbers, or numbers that are all finite.
//
// Input layout: one byte of flags (wing count, tail count, flying wing,
// growing spans, uniform spacing), four bytes of lattice sizes, then the
// values: lever, tail height, and span, chord, sweep of each station. Each
// value is a selector byte: below 24 a value of a fixed table of extremes,
// below 160 a 16-bit integer scaled by a power of ten, else 8 raw bytes.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "aero/lattice_analysis.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace trimmora;
using namespace trimmora::aero;

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  double Value() {
    static const double kExtremes[24] = {0,   -0.0, 1,       -1,     1e-300, -1e-300, 1e-9,     5e-324,
                                         1e6, -1e6, 1e6 + 1, 999999, 1e300,  -1e300,  INFINITY, -INFINITY,
                                         NAN, 0.5,  200,     2000,   1e-3,   1e12,    -200,     3.0e5};
    const std::uint8_t selector = Byte();
    if (selector < 24) return kExtremes[selector];
    if (selector < 160) {
      const int raw = Byte() | (Byte() << 8);
      const int exponent = (selector - 24) % 17 - 8;  // 1e-8 to 1e8
      const double sign = selector & 1 ? -1 : 1;
      return sign * raw * std::pow(10.0, exponent);
    }
    // Eight bytes, the first the lowest, as the bits of a double (the byte
    // order of x86-64, so stored inputs keep their meaning).
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t{Byte()} << (8 * i);
    return std::bit_cast<double>(bits);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

SurfacePlanform ReadSurface(Bytes& in, int count, bool growing) {
  SurfacePlanform s;
  s.stations.resize(count + 1);
  for (int k = 0; k <= count; ++k) {
    PlanformStation& st = s.stations[k];
    st.span = in.Value();
    if (growing && k > 0) st.span = s.stations[k - 1].span + std::fabs(st.span);
    if (k == 0 && growing) st.span = 0;
    st.chord = in.Value();
    st.sweep = in.Value();
  }
  return s;
}

// Lattice sizes: mostly the default, else small ones, now and then out of range.
LatticeSize ReadSize(std::uint8_t strips, std::uint8_t chordwise) {
  if (strips == 0 && chordwise == 0) return {};
  if (strips >= 250) return {strips == 255 ? -1 : 1000, chordwise % 8};
  return {strips % 48, chordwise % 9};
}

void CheckFinite(double v, const char* what) { FUZZ_CHECK(std::isfinite(v), "%s = %g", what, v); }

void CheckAnalysis(const ModelPlanform& model, const LatticeAnalysis& a) {
  for (const double v :
       {a.wing.area, a.wing.mac, a.wing.cl_alpha, a.wing.aerodynamic_centre, a.model.neutral_point, a.model.cl_alpha,
        a.model.downwash_gradient, a.model.cg[0].position, a.model.cg[1].position, a.tail_height}) {
    CheckFinite(v, "a result");
  }
  FUZZ_CHECK(a.wing.cl_alpha > 0 && a.model.cl_alpha > 0, "lift slopes %g %g", a.wing.cl_alpha, a.model.cl_alpha);
  FUZZ_CHECK(a.tailplane.has_value() == !model.IsFlyingWing(), "tailplane result for a flying wing or none");
  FUZZ_CHECK(a.tail_lattice.has_value() == !model.IsFlyingWing(), "tail lattice for a flying wing or none");
  if (a.tailplane) {
    for (const double v : {a.tailplane->area, a.tailplane->mac, a.tailplane->cl_alpha, a.tailplane->aerodynamic_centre})
      CheckFinite(v, "a tailplane result");
  } else {
    FUZZ_CHECK(a.model.downwash_gradient == 0, "flying wing with downwash %g", a.model.downwash_gradient);
  }
  const int first = model.IsFlyingWing() ? 4 : 8;
  FUZZ_CHECK(a.model.cg[0].margin == first && a.model.cg[1].margin == 2 * first, "margins %d %d", a.model.cg[0].margin,
             a.model.cg[1].margin);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  const std::uint8_t flags = in.Byte();
  const int wing_count = flags & 7;         // 0 to 7, valid 1 to 4
  const int tail_count = (flags >> 3) & 3;  // 0 to 3, valid 1 or 2
  const bool flying_wing = flags & 0x20;
  const bool growing = flags & 0x40;
  LatticeOptions options;
  options.spacing = flags & 0x80 ? StripSpacing::Uniform : StripSpacing::Cosine;
  const std::uint8_t s0 = in.Byte(), c0 = in.Byte(), s1 = in.Byte(), c1 = in.Byte();
  options.wing = ReadSize(s0, c0);
  options.tailplane = ReadSize(s1, c1);

  ModelPlanform model;
  model.lever_arm = in.Value();
  options.tail_height = in.Value();
  model.wing = ReadSurface(in, wing_count, growing);
  if (!flying_wing) model.tailplane = ReadSurface(in, tail_count, growing);

  const LatticeOutcome out = AnalyseModel(model, options);
  FUZZ_CHECK(out.analysis.has_value() != !out.error.empty(), "analysis and error '%s' together or neither",
             out.error.c_str());
  if (out.analysis) CheckAnalysis(model, *out.analysis);
  return 0;
}
