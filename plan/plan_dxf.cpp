#include "plan/plan_dxf.h"

#include <dxflib/dl_dxf.h>
#include <sys/mman.h>
#include <unistd.h>

#include <iterator>
#include <memory>
#include <stdexcept>

#include "common/text_file.h"
#include "common/translatable.h"

namespace trimmora::plan {

namespace {

// The DXF layer of a primitive, or null for a drawing aid.
const char* LayerOf(Role role) {
  switch (role) {
    case Role::Wing:
      return "WING";
    case Role::Tail:
      return "TAIL";
    case Role::Mac:
      return "MAC";
    case Role::WingNp:
    case Role::EstimateNp:
    case Role::LatticeNp:
      return "NP";
    case Role::Cg:
      return "CG";
    case Role::FrontView:
      return "FRONT";
    default:
      return nullptr;
  }
}

DL_Attributes OnLayer(const char* layer) { return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0); }

// dxflib writes only to a named file; an anonymous file in memory serves, so
// that the bytes can go through the program's safe save like every format.
class MemoryFile {
 public:
  MemoryFile() : fd_(::memfd_create("trimmora-dxf", MFD_CLOEXEC)) {
    if (fd_ < 0) throw std::runtime_error(Translated(QT_TRANSLATE_NOOP("Trimmora", "DXF: kein Zwischenspeicher")));
  }
  ~MemoryFile() { ::close(fd_); }
  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }
  std::string Bytes() const {
    std::string bytes;
    char buf[65536];
    for (off_t at = 0;;) {
      const ssize_t n = ::pread(fd_, buf, sizeof buf, at);
      if (n <= 0) return bytes;
      bytes.append(buf, static_cast<std::size_t>(n));
      at += n;
    }
  }

 private:
  int fd_;
};

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw) {
  dxf.writeHeader(dw);
  // Texts are Windows-1252; lengths millimetres.
  dw.dxfString(9, "$DWGCODEPAGE");
  dw.dxfString(3, "ANSI_1252");
  dw.dxfString(9, "$INSUNITS");
  dw.dxfInt(70, 4);
  dw.sectionEnd();
  dw.sectionTables();
  dxf.writeVPort(dw);
  dw.tableLinetypes(1);
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  dw.tableEnd();
  // white/black, blue, green, red, cyan, magenta, white/black
  constexpr int colours[] = {7, 5, 3, 1, 4, 6, 7};
  static_assert(std::size(colours) == std::size(kDxfLayers));
  dw.tableLayers(static_cast<int>(std::size(kDxfLayers)) + 1);
  dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
  for (std::size_t i = 0; i < std::size(kDxfLayers); ++i) {
    dxf.writeLayer(dw, DL_LayerData(kDxfLayers[i], 0), DL_Attributes("", colours[i], 0, "CONTINUOUS", 1.0));
  }
  dw.tableEnd();
  dw.tableStyle(1);
  dxf.writeStyle(dw, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dw.tableEnd();
  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dw.sectionEnd();
}

// Coordinates as a cutter's software reads them: the root's leading edge at
// 0, not "-0.0".
double Coord(double v) { return v == 0 ? 0.0 : v; }

void WriteEntities(DL_Dxf& dxf, DL_WriterA& dw, const PlanDrawing& d) {
  dw.sectionEntities();
  for (const Outline& o : d.outlines) {
    const char* layer = LayerOf(o.role);
    if (layer == nullptr) continue;
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(o.points.size()), 0, 0, 1), OnLayer(layer));
    for (const Point& p : o.points) dxf.writeVertex(dw, DL_VertexData(Coord(p.x), Coord(p.y), 0.0));
    dxf.writePolylineEnd(dw);
  }
  for (const Line& l : d.lines) {
    if (const char* layer = LayerOf(l.role)) {
      dxf.writeLine(dw, DL_LineData(Coord(l.a.x), Coord(l.a.y), 0.0, Coord(l.b.x), Coord(l.b.y), 0.0), OnLayer(layer));
    }
  }
  for (const Text& t : d.texts) {
    // Cap height as DXF measures it: about 0.7 of the text's box. Aligned at
    // the box's middle, left, centre or right.
    const int h = t.align == HAlign::Left ? 0 : t.align == HAlign::Centre ? 1 : 2;
    dxf.writeText(dw,
                  DL_TextData(Coord(t.anchor.x), Coord(t.anchor.y), 0.0, Coord(t.anchor.x), Coord(t.anchor.y), 0.0,
                              0.7 * t.size / 1.15, 1.0, 0, h, 2, Utf8ToCp1252(t.text), "STANDARD", 0.0),
                  OnLayer("TEXT"));
  }
  dw.sectionEnd();
}

}  // namespace

std::string PlanDxf(const PlanDrawing& drawing) {
  MemoryFile file;
  DL_Dxf dxf;
  std::unique_ptr<DL_WriterA> dw(dxf.out(file.Path().c_str(), DL_Codes::AC1009));
  if (!dw) throw std::runtime_error(Translated(QT_TRANSLATE_NOOP("Trimmora", "DXF: Datei nicht anlegbar")));
  WriteTables(dxf, *dw);
  WriteEntities(dxf, *dw, drawing);
  dw->dxfEOF();
  dw->close();
  return file.Bytes();
}

}  // namespace trimmora::plan
