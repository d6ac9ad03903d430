// The five-point airfoil contour the airfoil tests write into their files.
#pragma once

namespace trimmora::testing {

// The five-point contour of the examples, fractions of the chord, CR LF.
inline const char* const kFivePointFile = "test\r\n1.0 0.0\r\n0.5 0.02\r\n0.0 0.0\r\n0.5 -0.01\r\n1.0 0.0\r\n";

}  // namespace trimmora::testing
