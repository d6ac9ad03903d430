#include "report/result_printout.h"

#include <algorithm>
#include <array>

#include "calc/sheet_layout.h"
#include "calc/stability_margins.h"
#include "common/fixed_format.h"
#include "common/float_ops.h"
#include "common/translatable.h"
#include "common/utf8_text.h"

namespace trimmora {

namespace {

constexpr int kLeft = 200;  // labels and headings
constexpr int kPlanformX[3] = {460, 740, 1040};
constexpr int kGeometryX = 750;     // values of the geometry table
constexpr int kInputLabelX = 1040;  // airfoil and lever labels
constexpr int kInputValueX = 1510;
constexpr int kMethodValueX = 600;
constexpr int kNormalLabelX = 850;
constexpr int kNormalValueX = 1025;
constexpr int kWingLabelX = 1200;
constexpr int kWingValueX = 1380;
// The six columns of the lift-coefficient table are not evenly spaced.
constexpr int kCaColumnX[6] = {460, 640, 815, 990, 1168, 1345};

class PageBuilder {
 public:
  explicit PageBuilder(std::vector<ReportText>& out) : out_(out) {}

  void Add(int line, int x, ReportFont font, std::string text) {
    out_.push_back(ReportText{line, x, ReportLineY(line), font, std::move(text)});
  }
  void Body(int line, int x, std::string text) { Add(line, x, ReportFont::Body, std::move(text)); }

 private:
  std::vector<ReportText>& out_;
};

// Inputs and geometry of one surface: the count line, the planform table with
// all its station rows (hidden ones included) and the geometric values.
void AddPlanform(PageBuilder& page, const SheetTexts& sheets, int first_line, Grid grid, Entry count) {
  page.Body(first_line, kLeft,
            Translated(QT_TRANSLATE_NOOP("Trimmora", "Anzahl der Trapeze: ")) + sheets.EntryText(count));
  // The headings of the window's table; the page's first one ends in a blank.
  for (int col = kSpanColumn; col <= kSweepColumn; ++col) {
    const std::string heading = Translated(PlanformColumnHeading(col));
    page.Body(first_line + 1, kPlanformX[col - kSpanColumn], col == kSpanColumn ? heading + " " : heading);
  }
  for (int row = kRootRow; row <= LastStationRow(grid); ++row) {
    const int line = first_line + 1 + row;
    page.Body(line, kLeft, Translated(StationName(row).c_str()));
    for (int col = kSpanColumn; col <= kSweepColumn; ++col) {
      page.Body(line, kPlanformX[col - kSpanColumn], sheets.CellText(grid, col, row));
    }
  }
}

void AddCommonPart(PageBuilder& page, const SheetTexts& sheets) {
  page.Add(0, kLeft, ReportFont::Title, FirstChars(sheets.EntryText(Entry::ModelName), kReportNameChars));

  page.Add(3, kLeft, ReportFont::Heading, Translated(SurfaceName(false)));
  AddPlanform(page, sheets, 4, Grid::WingPlanform, Entry::WingCount);
  // "Fläche [dm²]": the geometry table's row headings with their units.
  std::string geometry[4];
  for (int row = kAreaRow; row <= kNeutralPointRow; ++row) {
    geometry[row - kAreaRow] = Translated(GeometryRowHeading(row)) + " [" + GeometryUnit(row) + "]";
  }
  // Beside the wing's geometry stand the airfoil values and the lever distance.
  const char* const input_labels[4] = {
      QT_TRANSLATE_NOOP("Trimmora", "Profil"), QT_TRANSLATE_NOOP("Trimmora", "Momentenbeiwert"),
      QT_TRANSLATE_NOOP("Trimmora", "Nullauftriebswinkel"), QT_TRANSLATE_NOOP("Trimmora", "Hebelarm F-->HLW")};
  const Entry inputs[4] = {Entry::AirfoilName, Entry::Cm0, Entry::ZeroLiftAngle, Entry::LeverArm};
  for (int row = kAreaRow; row <= kNeutralPointRow; ++row) {
    const int line = 11 + row;
    page.Body(line, kLeft, geometry[row - kAreaRow]);
    page.Body(line, kGeometryX, sheets.CellText(Grid::Geometry, kWingColumn, row));
    page.Body(line, kInputLabelX, Translated(input_labels[row - kAreaRow]));
    page.Body(line, kInputValueX, sheets.EntryText(inputs[row - kAreaRow]));
  }

  page.Add(17, kLeft, ReportFont::Heading, Translated(SurfaceName(true)));
  AddPlanform(page, sheets, 18, Grid::TailPlanform, Entry::TailCount);
  for (int row = kAreaRow; row <= kNeutralPointRow; ++row) {
    const int line = 23 + row;
    page.Body(line, kLeft, geometry[row - kAreaRow]);
    page.Body(line, kGeometryX, sheets.CellText(Grid::Geometry, kTailColumn, row));
  }
}

// The page computes its CG positions from the stored numbers as they stand,
// which after a run that stopped early need not be those of the labels.
void AddNeutralPointBlock(PageBuilder& page, const CalcResult& r, bool normal_model) {
  const Ext wing_np = r.wing.neutral_point;
  const Ext wing_mac = r.wing.mac;
  const Ext np_russow = r.NeutralPoint(NpEstimate::Russow);
  Ext methods[3];
  for (const NpEstimate estimate : kNpEstimates) {
    methods[static_cast<int>(estimate)] = normal_model ? Ext(r.NeutralPoint(estimate)) : wing_np;
  }
  // Both CG positions of the normal model come from the neutral point after
  // Russow, whichever row they stand in.
  const auto& normal = kTailedModelMargins;
  const auto& wing = kFlyingWingMargins;
  std::string normal_cg[2], wing_cg[2];
  for (int i = 0; i < 2; ++i) {
    if (normal_model) {
      normal_cg[i] = CgPositionText(CgForMargin<Ext>(np_russow, normal[i], wing_mac));
    } else {
      wing_cg[i] = CgPositionText(CgForMargin<Ext>(wing_np, wing[i], wing_mac));
    }
  }

  page.Add(29, kLeft, ReportFont::Heading, Translated(QT_TRANSLATE_NOOP("Trimmora", "Neutralpunkt des Modells")));
  page.Add(29, kNormalLabelX, ReportFont::Heading,
           Translated(QT_TRANSLATE_NOOP("Trimmora", "Vordere und hintere Schwerpunktlage")));
  page.Body(30, kLeft, Translated(QT_TRANSLATE_NOOP("Trimmora", "(Lage an der Wurzelrippe ab Nase gemessen)")));

  page.Body(31, kLeft, Translated(kNpEstimateCaptions[0]));
  page.Body(31, kMethodValueX, FormatFixed(methods[0], 6, 2));
  page.Body(31, kNormalLabelX, Translated(QT_TRANSLATE_NOOP("Trimmora", "Normalmodell")));
  page.Body(31, kWingLabelX, Translated(QT_TRANSLATE_NOOP("Trimmora", "Nurflügel")));

  // The rows of the window's block; the page spells Rußow with ß.
  const char* const method_names[2] = {kNpEstimateCaptions[1], QT_TRANSLATE_NOOP("Trimmora", "nach Rußow")};
  for (int i = 0; i < 2; ++i) {
    const int line = 32 + i;
    page.Body(line, kLeft, Translated(method_names[i]));
    page.Body(line, kMethodValueX, FormatFixed(methods[1 + i], 6, 2));
    page.Body(line, kNormalLabelX, TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "SP(%1)"), {PercentText(normal[i])}));
    page.Body(line, kNormalValueX, normal_cg[i]);
    page.Body(line, kWingLabelX, TranslatedFormat(QT_TRANSLATE_NOOP("Trimmora", "SP(%1)"), {PercentText(wing[i])}));
    page.Body(line, kWingValueX, wing_cg[i]);
  }
}

// "ca            0,1     0,2 ...": the table's headings of six columns from
// `first_col` with the decimal separator of printed text (German prints a
// comma, English a point), the first at character 14, the others 8
// characters apart.
std::string CaHeadingLine(int first_col) {
  const char separator = Translated(QT_TRANSLATE_NOOP("Trimmora", "0,1")) == "0.1" ? '.' : ',';
  std::string line = CgTableRowHeading(0);
  line.resize(14, ' ');
  for (int col = first_col; col < first_col + 6; ++col) {
    if (col > first_col) line += "     ";
    std::string heading = CaHeading(col);
    std::replace(heading.begin(), heading.end(), '.', separator);
    line += heading;
  }
  return line;
}

// Six columns of the table over ca under one heading line of lift
// coefficients; the rows with their units.
void AddCgTableBlock(PageBuilder& page, const SheetTexts& sheets, int heading_line, int first_col) {
  page.Body(heading_line, kLeft, CaHeadingLine(first_col));
  for (int row = kSpRow; row <= kStabiRow; ++row) {
    const int line = heading_line + row;
    page.Body(line, kLeft, CgTableRowLabel(row));
    for (int i = 0; i < 6; ++i) page.Body(line, kCaColumnX[i], sheets.CellText(Grid::CgTable, first_col + i, row));
  }
}

// The closing advice from `line` on: two lines of the model's kind, then the
// line both kinds share, with the model's two margins.
void AddAdvice(PageBuilder& page, int line, const char* first, const char* second, const std::array<int, 2>& margins) {
  page.Body(line, kLeft, Translated(first));
  page.Body(line + 1, kLeft, TranslatedFormat(second, {PercentText(margins[0])}));
  page.Body(line + 2, kLeft,
            TranslatedFormat(
                QT_TRANSLATE_NOOP("Trimmora", "%1 (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge."),
                {PercentText(margins[1])}));
}

void AddNormalModelClosing(PageBuilder& page, const SheetTexts& sheets) {
  page.Add(35, kLeft, ReportFont::Heading, Translated(kCgTableCaption));
  page.Body(36, kLeft, Translated(kCgTableRangeNote));
  AddCgTableBlock(page, sheets, 38, 1);
  AddCgTableBlock(page, sheets, 43, 7);
  AddAdvice(page, 48,
            QT_TRANSLATE_NOOP("Trimmora", "Das Modell sollte auf einen SP und die dazu gehörige EWD eingestellt"),
            QT_TRANSLATE_NOOP("Trimmora", "werden, so dass das Stabilitätsmass zwischen %1 (Hangflug) und"),
            kTailedModelMargins);
}

void AddFlyingWingClosing(PageBuilder& page) {
  AddAdvice(page, 35, QT_TRANSLATE_NOOP("Trimmora", "Das Modell sollte auf einen Schwerpunkt eingestellt werden,"),
            QT_TRANSLATE_NOOP("Trimmora", "so dass das Stabilitätsmass zwischen %1 (Hangflug) und"),
            kFlyingWingMargins);
}

}  // namespace

ReportFontSetting ReportFontSettingOf(ReportFont font) {
  switch (font) {
    case ReportFont::Title:
      return {80, true, true};
    case ReportFont::Heading:
      return {48, true, false};
    case ReportFont::Body:
      break;
  }
  return {40, false, false};
}

double ReportTextWidth(const ReportText& text) {
  return static_cast<double>(Utf8Length(text.text)) * ReportFontSettingOf(text.font).height * kReportAdvancePerHeight;
}

bool IsNormalModelReport(const CalcResult& result) { return !result.IsFlyingWing(); }

std::vector<ReportText> BuildResultPrintout(const SheetTexts& sheets, const CalcResult& result) {
  std::vector<ReportText> texts;
  texts.reserve(160);
  PageBuilder page(texts);
  const bool normal_model = IsNormalModelReport(result);
  AddCommonPart(page, sheets);
  AddNeutralPointBlock(page, result, normal_model);
  if (normal_model) {
    AddNormalModelClosing(page, sheets);
  } else {
    AddFlyingWingClosing(page);
  }
  return texts;
}

}  // namespace trimmora
