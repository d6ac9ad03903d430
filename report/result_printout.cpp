#include "report/result_printout.h"

#include "common/fixed_format.h"
#include "common/float_ops.h"

namespace trimmora {

namespace {

constexpr int kLeft = 200;              // labels and headings
constexpr int kPlanformX[3] = {460, 740, 1040};
constexpr int kGeometryX = 750;         // StringGrid3 values
constexpr int kInputLabelX = 1040;      // airfoil and lever labels
constexpr int kInputValueX = 1510;
constexpr int kMethodValueX = 600;
constexpr int kNormalLabelX = 850;
constexpr int kNormalValueX = 1025;
constexpr int kWingLabelX = 1200;
constexpr int kWingValueX = 1380;
// The six columns of the lift-coefficient table are not evenly spaced.
constexpr int kCaColumnX[6] = {460, 640, 815, 990, 1168, 1345};

const char* const kStations[5] = {"Wurzel", "Endrippe", "Knick1", "Knick2", "Knick3"};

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
void AddPlanform(PageBuilder& page, const SheetTexts& sheets, int first_line, int grid, int rows) {
  page.Body(first_line, kLeft, "Anzahl der Trapeze: " + sheets.EditText(grid));
  page.Body(first_line + 1, kPlanformX[0], "Spannweite ");
  page.Body(first_line + 1, kPlanformX[1], "Profiltiefe");
  page.Body(first_line + 1, kPlanformX[2], "Pfeilung");
  for (int row = 1; row <= rows; ++row) {
    const int line = first_line + 1 + row;
    page.Body(line, kLeft, kStations[row - 1]);
    for (int col = 1; col <= 3; ++col) page.Body(line, kPlanformX[col - 1], sheets.CellText(grid, col, row));
  }
}

void AddCommonPart(PageBuilder& page, const SheetTexts& sheets) {
  page.Add(0, kLeft, ReportFont::Title, FirstChars(sheets.EditText(7), kReportNameChars));

  page.Add(3, kLeft, ReportFont::Heading, "Flügel");
  AddPlanform(page, sheets, 4, 1, 5);
  const char* const geometry[4] = {"Fläche [dm²]", "Mittl. Flächentiefe [mm]", "Streckung []",
                                   "Neutralpunkt [mm]"};
  // Beside the wing's geometry stand the airfoil values and the lever distance.
  const char* const input_labels[4] = {"Profil", "Momentenbeiwert", "Nullauftriebswinkel", "Hebelarm F-->HLW"};
  const int input_edits[4] = {4, 5, 6, 3};
  for (int row = 1; row <= 4; ++row) {
    const int line = 11 + row;
    page.Body(line, kLeft, geometry[row - 1]);
    page.Body(line, kGeometryX, sheets.CellText(3, 2, row));
    page.Body(line, kInputLabelX, input_labels[row - 1]);
    page.Body(line, kInputValueX, sheets.EditText(input_edits[row - 1]));
  }

  page.Add(17, kLeft, ReportFont::Heading, "Höhenleitwerk");
  AddPlanform(page, sheets, 18, 2, 3);
  for (int row = 1; row <= 4; ++row) {
    const int line = 23 + row;
    page.Body(line, kLeft, geometry[row - 1]);
    page.Body(line, kGeometryX, sheets.CellText(3, 3, row));
  }
}

void AddNeutralPointBlock(PageBuilder& page, const CalcState& s, bool normal_model) {
  const Ext wing_np = s.WingNp;
  const Ext wing_mac = s.WingMac;
  const Ext np_russow = s.NpRussow;
  const Ext methods[3] = {normal_model ? Ext(s.NpSchenk) : wing_np,
                          normal_model ? Ext(s.NpAltenkirch) : wing_np, normal_model ? np_russow : wing_np};
  // Both CG positions of the normal model come from the neutral point after
  // Russow, whichever row they stand in.
  std::string n8, n16, f4, f8;
  if (normal_model) {
    n8 = FormatFixed(np_russow - 0.08L * wing_mac, 6, 1);
    n16 = FormatFixed(np_russow - 0.16L * wing_mac, 6, 1);
  } else {
    f4 = FormatFixed(wing_np - 0.04L * wing_mac, 6, 1);
    f8 = FormatFixed(wing_np - 0.08L * wing_mac, 6, 1);
  }

  page.Add(29, kLeft, ReportFont::Heading, "Neutralpunkt des Modells");
  page.Add(29, kNormalLabelX, ReportFont::Heading, "Vordere und hintere Schwerpunktlage");
  page.Body(30, kLeft, "(Lage an der Wurzelrippe ab Nase gemessen)");

  page.Body(31, kLeft, "nach Schenk");
  page.Body(31, kMethodValueX, FormatFixed(methods[0], 6, 2));
  page.Body(31, kNormalLabelX, "Normalmodell");
  page.Body(31, kWingLabelX, "Nurflügel");

  page.Body(32, kLeft, "nach Altenkirch");
  page.Body(32, kMethodValueX, FormatFixed(methods[1], 6, 2));
  page.Body(32, kNormalLabelX, "SP(8%)");
  page.Body(32, kNormalValueX, n8);
  page.Body(32, kWingLabelX, "SP(4%)");
  page.Body(32, kWingValueX, f4);

  page.Body(33, kLeft, "nach Rußow");
  page.Body(33, kMethodValueX, FormatFixed(methods[2], 6, 2));
  page.Body(33, kNormalLabelX, "SP(16%)");
  page.Body(33, kNormalValueX, n16);
  page.Body(33, kWingLabelX, "SP(8%)");
  page.Body(33, kWingValueX, f8);
}

// Six columns of StringGrid4 under one heading line of lift coefficients.
void AddCgTableBlock(PageBuilder& page, const SheetTexts& sheets, int heading_line, int first_col,
                     const char* heading) {
  page.Body(heading_line, kLeft, heading);
  const char* const rows[3] = {"SP [mm]", "EWD [°]", "Stabi [%]"};
  for (int row = 1; row <= 3; ++row) {
    const int line = heading_line + row;
    page.Body(line, kLeft, rows[row - 1]);
    for (int i = 0; i < 6; ++i) page.Body(line, kCaColumnX[i], sheets.CellText(4, first_col + i, row));
  }
}

void AddNormalModelClosing(PageBuilder& page, const SheetTexts& sheets) {
  page.Add(35, kLeft, ReportFont::Heading, "Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass");
  page.Body(36, kLeft, "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)");
  AddCgTableBlock(page, sheets, 38, 1, "ca            0,1     0,2     0,3     0,4     0,5     0,6");
  AddCgTableBlock(page, sheets, 43, 7, "ca            0,7     0,8     0,9     1,0     1,1     1,2");
  page.Body(48, kLeft, "Das Modell sollte auf einen SP und die dazu gehörige EWD eingestellt");
  page.Body(49, kLeft, "werden, so dass das Stabilitätsmass zwischen 8% (Hangflug) und");
  page.Body(50, kLeft, "16% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge.");
}

void AddFlyingWingClosing(PageBuilder& page) {
  page.Body(35, kLeft, "Das Modell sollte auf einen Schwerpunkt eingestellt werden,");
  page.Body(36, kLeft, "so dass das Stabilitätsmass zwischen 4% (Hangflug) und");
  page.Body(37, kLeft, "8% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge.");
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

bool IsNormalModelReport(const CalcState& state) { return state.LeverArm > 0; }

std::string FirstChars(std::string_view text, int max_chars) {
  int chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character starts at every byte that is not a UTF-8 continuation byte.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == max_chars) return std::string(text.substr(0, i));
      ++chars;
    }
  }
  return std::string(text);
}

std::vector<ReportText> BuildResultPrintout(const SheetTexts& sheets, const CalcState& state) {
  std::vector<ReportText> texts;
  texts.reserve(160);
  PageBuilder page(texts);
  const bool normal_model = IsNormalModelReport(state);
  AddCommonPart(page, sheets);
  AddNeutralPointBlock(page, state, normal_model);
  if (normal_model) {
    AddNormalModelClosing(page, sheets);
  } else {
    AddFlyingWingClosing(page);
  }
  return texts;
}

}  // namespace trimmora
