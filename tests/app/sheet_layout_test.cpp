// Each text, size and rule of the sheets is written once, in
// calc/sheet_layout.h. For one of each kind, every consumer shows what the
// layout says: the window, its font fitting, the printed page, the model
// files, the calculation, the weighing and the companion. A change of that
// one line reaches them all.
#include "calc/sheet_layout.h"

#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/main_window/window_layout.h"
#include "balance/weighing.h"
#include "calc/calculation_run.h"
#include "calc/model_planform.h"
#include "modelfile/model_file.h"
#include "modelfile/native_model_file.h"
#include "report/result_printout.h"
#include "tests/app/window_fixture.h"
#include "tests/companion_process.h"
#include "tests/support/worked_example.h"

using namespace trimmora;
using trimmora::app::StringGrid;
using trimmora::app::test::WindowFixture;
using trimmora::testing::RunCli;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The text of the printed page at its left margin on a report line; "" for
// none.
std::string PageText(const std::vector<ReportText>& page, int line) {
  for (const ReportText& t : page) {
    if (t.line == line && t.x == 200) return t.text;
  }
  return "";
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The worked example with the wing count `count` and a kink span for each
// kink row, as model-file lines.
std::vector<std::string> ModelLines(int count, const std::string& first_kink_span = "700") {
  std::vector<std::string> lines = testing::WorkedExampleLines();
  lines[1] = std::to_string(count);
  lines[3] = first_kink_span;  // Knick1 to Knick3: lines 4 to 6
  lines[4] = "1200";
  lines[5] = "1600";
  for (int line = 7; line <= 15; ++line) lines[line] = lines[line].empty() ? "150" : lines[line];
  return lines;
}

}  // namespace

class SheetLayoutTest : public QObject, public WindowFixture {
  Q_OBJECT
  void TypeCount(Grid planform, int count) {
    ClickField(planform == Grid::WingPlanform ? Entry::WingCount : Entry::TailCount);
    Type(QString::number(count));
  }

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  // A heading of a table: "Mittl. Flächentiefe" with its unit.
  void aTableHeading() {
    const std::string heading = GeometryRowHeading(kMacRow);
    const std::string unit = GeometryUnit(kMacRow);
    QCOMPARE(Q(Window().Sheet().CellText(Grid::Geometry, 0, kMacRow)), Q(heading));
    QCOMPARE(Q(Window().Sheet().CellText(Grid::Geometry, 1, kMacRow)), Q(unit));
    const std::vector<ReportText> page = BuildResultPrintout(MemorySheet(), CalcResult());
    for (const int line : {13, 25}) QCOMPARE(Q(PageText(page, line)), Q(heading + " [" + unit + "]"));
    const std::string out = RunCli("calc " + testing::Example("rechteck.dam")).out;
    QVERIFY(Contains(out, "\n  " + heading));
  }

  // A caption beside the tables: "nach Altenkirch", also a sample of the
  // window font.
  void aCaption() {
    const QString caption = QString::fromUtf8(kNpEstimateCaptions[1]);
    // The window's row heading, as the label beside it describes itself.
    QVERIFY(Window().Controls().Label(ResultLabel::NpAltenkirch)->accessibleDescription().startsWith(caption + ", "));
    const app::Samples samples = app::FontSamples(app::FontRole::Window);
    QVERIFY(std::any_of(samples.begin(), samples.end(), [&](const auto& s) { return caption == s.first; }));
    QCOMPARE(Q(PageText(BuildResultPrintout(MemorySheet(), CalcResult()), 32)), caption);
    QCOMPARE(QString::fromUtf8(NpMethodCaption(NpMethod::Altenkirch)), caption);
    QVERIFY(Contains(RunCli("calc " + testing::Example("rechteck.dam")).out, "\n  " + caption.toStdString()));
  }

  // A station name: "Knick2", in the table, on the page and in the messages
  // about the planform that the drawing and the companion show.
  void aStationName() {
    const std::string name = StationName(kKink2Row);
    QCOMPARE(Q(Window().Sheet().CellText(Grid::WingPlanform, 0, kKink2Row)), Q(name));
    Table(Grid::WingPlanform)->SetCell(0, kKink2Row, QStringLiteral("verschoben"));
    TypeCount(Grid::WingPlanform, 3);
    QCOMPARE(Q(Window().Sheet().CellText(Grid::WingPlanform, 0, kKink2Row)), Q(name));
    QCOMPARE(Q(PageText(BuildResultPrintout(MemorySheet(), CalcResult()), 5 + kKink2Row)), Q(name));
    // The native model file names the station of its values.
    ModelSetup setup;
    setup.wing_stations[kKink2Row].twist = -1.5;
    const std::string native = NativeModelText(ModelLines(3), setup);
    QVERIFY(Contains(native, "\"station\": \"" + name + "\""));
    QCOMPARE(ParseNativeModel(native).setup.wing_stations.count(kKink2Row), std::size_t{1});

    // Knick2 (the second kink of three trapezoids) lies inside Knick1.
    testing::TempDir dir;
    const std::string model = testing::WriteModel(dir, "knick.dam", ModelLines(3, "1300"));
    MemorySheet sheet;
    LoadModelFile(sheet, model);
    const PlanformReading reading = ReadModelPlanform(sheet);
    QVERIFY(reading.problem);
    const std::string place = std::string(SurfaceName(false)) + ", " + name + ": ";
    QCOMPARE(Q(reading.problem->message.substr(0, place.size())), Q(place));
    QVERIFY(Contains(RunCli("vlm --json " + model).out, place));
  }

  // The sizes of the tables: every table of the window, the rows of the
  // page, the rows a model file fills, the companion's table over ca.
  void theTableSizes() {
    for (const Grid grid : kAllGrids) {
      QCOMPARE(Table(grid)->columnCount(), SizeOf(grid).cols);
      QCOMPARE(Table(grid)->rowCount(), SizeOf(grid).rows);
    }
    const std::vector<ReportText> page = BuildResultPrintout(MemorySheet(), CalcResult());
    for (int row = kRootRow; row <= LastStationRow(Grid::WingPlanform); ++row) {
      QCOMPARE(Q(PageText(page, 5 + row)), Q(StationName(row)));
    }
    QCOMPARE(Q(PageText(page, 6 + LastStationRow(Grid::WingPlanform))), QString());
    for (int row = kRootRow; row <= LastStationRow(Grid::TailPlanform); ++row) {
      QCOMPARE(Q(PageText(page, 19 + row)), Q(StationName(row)));
    }

    // The largest count shows every station row, in the window and on the
    // companion's sheet.
    testing::TempDir dir;
    const int largest = MaxTrapezoids(Grid::WingPlanform);
    const std::string model = testing::WriteModel(dir, "gross.dam", ModelLines(largest));
    prompts_->open_answers.push_back(Q(model));
    Trigger(app::MenuCommand::Open);
    MemorySheet sheet;
    LoadModelFile(sheet, model);
    for (int row = 0; row < SizeOf(Grid::WingPlanform).rows; ++row) {
      QVERIFY(sheet.RowVisible(Grid::WingPlanform, row));
      QVERIFY(Table(Grid::WingPlanform)->RowHeight(row) >= 0);
    }
    const auto json = nlohmann::json::parse(RunCli("calc --json " + model).out);
    QCOMPARE(int(json["table"]["sp"].size()), SizeOf(Grid::CgTable).cols - 1);
    QVERIFY(json["message"].is_null());
  }

  // The count rule: the rows each count shows in the window and after
  // loading a model file, and the largest count the window, the calculation
  // and the planform reading take.
  void theCountRule() {
    for (const Grid planform : kPlanformGrids) {
      const int largest = MaxTrapezoids(planform);
      for (int count = 1; count <= largest; ++count) {
        TypeCount(planform, count);
        for (int row = kRootRow; row <= LastStationRow(planform); ++row) {
          QCOMPARE(Table(planform)->RowHeight(row) >= 0, StationRowShown(count, row));
        }
      }
      TypeCount(planform, largest + 1);
      QCOMPARE(prompts_->messages.value(prompts_->messages.size() - 1), Q(CountTooLargeMessage(planform)));
    }

    testing::TempDir dir;
    const int largest = MaxTrapezoids(Grid::WingPlanform);
    for (int count = 1; count <= largest + 1; ++count) {
      MemorySheet sheet;
      LoadModelFile(sheet, testing::WriteModel(dir, "n.dam", ModelLines(count)));
      if (count <= largest) {
        for (int row = kRootRow; row <= LastStationRow(Grid::WingPlanform); ++row) {
          QCOMPARE(sheet.RowVisible(Grid::WingPlanform, row), StationRowShown(count, row));
        }
      }
      const CalcResult result = RunCalculation(sheet);
      QCOMPARE(result.message.has_value(), count > largest);
      QCOMPARE(ReadModelPlanform(sheet).model.has_value(), count <= largest);
    }
  }
};

int main(int argc, char** argv) { return trimmora::app::test::RunWindowTests<SheetLayoutTest>(argc, argv); }

#include "sheet_layout_test.moc"
