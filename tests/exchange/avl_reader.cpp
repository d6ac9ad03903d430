/*
 * Parses the text of an AVL geometry file into an AvlFile and turns that back into a planform in
 * the sheet's units, so tests can compare an export with its model. ReadAvl reads the header by
 * position and everything after it by keyword. Each keyword block belongs to the surface or
 * section opened last, so the order of blocks matters. An unknown keyword, a missing number or an
 * early end throws std::runtime_error.
 */
#include "tests/exchange/avl_reader.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace trimmora::testing {

namespace {

// Data lines with a cursor that only moves forward; comments go to the caller's list and blank
// lines are dropped, so neither disturbs reading by position.
class Lines {
 public:
  explicit Lines(const std::string& text, std::vector<std::string>& comments) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      // Counting the carriage return as blank also drops the empty lines of a file with CRLF
      // endings.
      const std::size_t start = line.find_first_not_of(" \t\r");
      if (start == std::string::npos) continue;
      if (line[start] == '#' || line[start] == '!') {
        comments.push_back(line);
        continue;
      }
      lines_.push_back(line);
    }
  }
  bool AtEnd() const { return next_ >= lines_.size(); }
  // The reference stays valid while further lines are read, since lines_ no longer changes after
  // construction.
  const std::string& Next() {
    if (AtEnd()) throw std::runtime_error("AVL-Datei endet zu früh");
    return lines_[next_++];
  }
  std::vector<double> Numbers(std::size_t count) {
    const std::string& line = Next();
    std::istringstream in(line);
    std::vector<double> out(count);
    for (double& v : out) {
      if (!(in >> v)) throw std::runtime_error("keine " + std::to_string(count) + " Zahlen: " + line);
    }
    // A leftover token is an error too: "0 0 0 1" fails where three numbers are due.
    std::string rest;
    if (in >> rest) throw std::runtime_error("mehr als " + std::to_string(count) + " Werte: " + line);
    return out;
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// Four letters decide, in either case: "Surface" and "SURFACE" both give "SURF".
std::string Keyword(const std::string& line) {
  std::string key = line.substr(line.find_first_not_of(' '), 4);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// Right after a new SURFACE this throws, even if an earlier surface has sections.
AvlSection& CurrentSection(AvlFile& f, const std::string& keyword) {
  if (f.surfaces.empty() || f.surfaces.back().sections.empty()) throw std::runtime_error(keyword + " ohne SECTION");
  return f.surfaces.back().sections.back();
}

AvlSurface& CurrentSurface(AvlFile& f, const std::string& keyword) {
  if (f.surfaces.empty()) throw std::runtime_error(keyword + " ohne SURFACE");
  return f.surfaces.back();
}

}  // namespace

AvlFile ReadAvl(const std::string& text) {
  AvlFile f;
  Lines lines(text, f.comments);
  f.title = lines.Next();
  f.mach = lines.Numbers(1)[0];
  const auto sym = lines.Numbers(3);
  f.symmetry = {sym[0], sym[1], sym[2]};
  const auto ref = lines.Numbers(3);
  f.sref = ref[0];
  f.cref = ref[1];
  f.bref = ref[2];
  const auto xyz = lines.Numbers(3);
  f.ref = {xyz[0], xyz[1], xyz[2]};
  while (!lines.AtEnd()) {
    const std::string& line = lines.Next();
    const std::string key = Keyword(line);
    if (key == "SURF") {
      AvlSurface s;
      s.name = lines.Next();
      const auto n = lines.Numbers(4);
      s.nchord = static_cast<int>(n[0]);
      s.cspace = n[1];
      s.nspan = static_cast<int>(n[2]);
      s.sspace = n[3];
      f.surfaces.push_back(s);
    } else if (key == "YDUP") {
      CurrentSurface(f, key).yduplicate = lines.Numbers(1)[0];
    } else if (key == "TRAN") {
      const auto t = lines.Numbers(3);
      CurrentSurface(f, key).translate = {t[0], t[1], t[2]};
    } else if (key == "SECT") {
      const auto v = lines.Numbers(5);
      // The airfoil texts start empty, which the check for a second airfoil relies on.
      CurrentSurface(f, key).sections.push_back({v[0], v[1], v[2], v[3], v[4], "", "", {}});
    } else if (key == "NACA" || key == "AFIL") {
      AvlSection& s = CurrentSection(f, key);
      if (!s.airfoil_keyword.empty()) throw std::runtime_error("zweites Profil in einer SECTION");
      s.airfoil_keyword = key == "NACA" ? "NACA" : "AFILE";
      s.airfoil_data = lines.Next();
    } else if (key == "CONT") {
      AvlSection& s = CurrentSection(f, key);
      std::istringstream in(lines.Next());
      AvlControl c;
      in >> c.name;
      for (double& v : c.values) {
        if (!(in >> v)) throw std::runtime_error("CONTROL unvollständig");
      }
      s.controls.push_back(c);
    } else {
      throw std::runtime_error("unbekannte Zeile: " + line);
    }
  }
  return f;
}

AvlPlanform PlanformOf(const AvlFile& file) {
  const auto surface = [](const AvlSurface& s) {
    SurfacePlanform out;
    for (const AvlSection& section : s.sections) {
      // Metres become millimetres, and the half-span position becomes a full span: yle 0.3 gives
      // 600, chord 0.12 gives 120.
      out.stations.push_back({2000 * section.yle, 1000 * section.chord, 1000 * section.xle});
    }
    return out;
  };
  AvlPlanform p;
  p.model.name = file.title;
  p.model.wing = surface(file.surfaces.at(0));
  // The second surface is taken as the tailplane, its TRANSLATE giving lever arm and height; with
  // one surface these keep their defaults.
  if (file.surfaces.size() > 1) {
    p.model.tailplane = surface(file.surfaces.at(1));
    p.model.lever_arm = 1000 * file.surfaces[1].translate[0];
    p.tail_height = 1000 * file.surfaces[1].translate[2];
  }
  return p;
}

}  // namespace trimmora::testing
