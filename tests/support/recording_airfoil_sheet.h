// The three entries the airfoil operation writes, as the window holds them,
// with texts from before ("alt4", "alt5", "alt6"), and the warnings it showed.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "airfoil/airfoil_operation.h"

namespace trimmora::testing {

class RecordingAirfoilSheet : public AirfoilSheet {
 public:
  void SetEntryText(Entry entry, std::string_view text) override { entries_[entry] = std::string(text); }
  void ShowAirfoilWarning() override { ++warnings; }

  const std::string& Name() const { return entries_.at(Entry::AirfoilName); }
  const std::string& Cm0() const { return entries_.at(Entry::Cm0); }
  const std::string& A0() const { return entries_.at(Entry::ZeroLiftAngle); }
  int warnings = 0;

 private:
  std::map<Entry, std::string> entries_ = {
      {Entry::AirfoilName, "alt4"}, {Entry::Cm0, "alt5"}, {Entry::ZeroLiftAngle, "alt6"}};
};

}  // namespace trimmora::testing
