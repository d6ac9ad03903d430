#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

#include "app/about_box.h"
#include "calc/calculation_run.h"
#include "calc/sheet_layout.h"
#include "common/errors.h"
#include "common/number_reading.h"
#include "modelfile/model_file.h"
#include "report/print_job.h"

namespace trimmora::app {

namespace {

// Controls stand at their layout position plus the inner border of the
// client area.
constexpr int kBorder = 5;
// The contents reach to the right edge of StringGrid4 and the bottom of the
// separator bar.
constexpr int kContentsWidth = 1001 + 2 * kBorder;
constexpr int kContentsHeight = 481 + 2 * kBorder;
// The client area below the menu bar at the window's outer size of 1021 × 597.
constexpr int kClientWidth = 1013;
constexpr int kClientHeight = 551;

const QColor kSilver(192, 192, 192);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrey(128, 128, 128);

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The name of a file as the operating system takes it.
std::string LocalPath(const QString& name) { return QFile::encodeName(name).toStdString(); }

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::WindowText, colour);
  widget->setPalette(pal);
}

}  // namespace

QFont WindowFont(int pixel_height, bool bold, bool underline) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixel_height);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

int CalibratedStretch(QFont font, std::initializer_list<std::pair<const char*, int>> samples) {
  font.setStretch(100);
  const QFontMetricsF metrics(font);
  double measured = 0, target = 0;
  for (const auto& [text, width] : samples) {
    measured += metrics.horizontalAdvance(QString::fromUtf8(text));
    target += width;
  }
  if (measured <= 0) return 100;
  return std::clamp(static_cast<int>(std::lround(100.0 * target / measured)), 70, 130);
}

void SetLabelCaption(QLabel* label, const QString& text) {
  label->setText(text);
  if (text.isEmpty()) {
    label->resize(3, label->fontMetrics().height());
  } else {
    label->adjustSize();
  }
}

TForm1::TForm1(UiPrompts& prompts, QWidget* parent) : QMainWindow(parent), prompts_(prompts) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Schwerpunkt und Einstellwinkel berechnen"));

  client_area_ = new QScrollArea(this);
  client_area_->setObjectName(QStringLiteral("ClientArea"));
  client_area_->setFrameShape(QFrame::NoFrame);
  client_area_->setWidgetResizable(true);
  auto* client = new QWidget;
  client->setObjectName(QStringLiteral("Client"));
  client->setMinimumSize(kContentsWidth, kContentsHeight);
  QPalette pal = client->palette();
  pal.setColor(QPalette::Window, kSilver);
  pal.setColor(QPalette::WindowText, Qt::black);
  pal.setColor(QPalette::Button, ButtonFaceColor());
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  client->setPalette(pal);
  client->setAutoFillBackground(true);
  client_area_->setWidget(client);
  client_area_->viewport()->setPalette(pal);
  setCentralWidget(client_area_);

  BuildControls(client);
  BuildMenu();
  ConnectHandlers();
  FormCreate();

  about_box_ = new TAboutBox1(this);
  resize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
}

TForm1::~TForm1() {
  // The controls go before the QObject part of the window does: focus
  // changes on the way must not reach them any more.
  disconnect(focus_connection_);
}

QLabel* TForm1::MakeLabel(QWidget* parent, int n, int x, int y, const QString& text, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("Label%1").arg(n));
  label->setFont(font);
  label->move(kBorder + x, kBorder + y);
  SetLabelCaption(label, text);
  labels_[n] = label;
  return label;
}

void TForm1::BuildControls(QWidget* client) {
  // The stand-in fonts keep the pixel heights of the layout and are
  // stretched sideways so that the texts take the widths the layout gives
  // them, and no label runs into its neighbour.
  QFont window_font = WindowFont(10);
  window_font.setStretch(CalibratedStretch(
      window_font, {{"( Alle Massangaben bitte in Millimeter )", 179},
                    {"Anzahl der Trapeze :", 98},
                    {"Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk", 277},
                    {"Momentenbeiwert (cm0)", 113},
                    {"Nullauftriebswinkel (a0)", 109},
                    {"Lage an der Wurzelrippe ab Nase gemessen in Millimeter", 267},
                    {"(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)", 226},
                    {"Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%]", 253},
                    {"Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen", 369},
                    {"nach Altenkirch", 74}}));
  client->setFont(window_font);
  QFont group_heading = WindowFont(15, true);
  group_heading.setStretch(CalibratedStretch(group_heading, {{"Eingaben", 67}, {"Ergebnisse", 80}}));
  QFont section_heading = WindowFont(15, false, true);
  section_heading.setStretch(CalibratedStretch(section_heading, {{"Flügel", 37},
                                                                 {"Höhenleitwerk", 85},
                                                                 {"Flügelprofil", 66},
                                                                 {"Geometrische Werte", 123},
                                                                 {"Neutralpunkt und Schwerpunkt des Modells", 256},
                                                                 {"Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, "
                                                                  "Stabilitätsmass",
                                                                  387}}));
  QFont flag_font = WindowFont(15);
  flag_font.setStretch(section_heading.stretch());
  QFont small_heading = WindowFont(11);
  small_heading.setStretch(CalibratedStretch(small_heading, {{"Neutralpkt.", 52}}));

  auto place = [](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(kBorder + x, kBorder + y, width, height);
  };
  auto make_edit = [&](int n, int x, int y, int width, int height) {
    auto* edit = new EditField(client);
    edit->setObjectName(QStringLiteral("Edit%1").arg(n));
    place(edit, x, y, width, height);
    edit->setCursor(Qt::PointingHandCursor);
    edits_[n] = edit;
    return edit;
  };
  auto make_grid = [&](int n, int cols, int rows, int fixed_cols, int x, int y, int width, int height) {
    auto* grid = new StringGrid(cols, rows, fixed_cols, 1, client);
    grid->setObjectName(QStringLiteral("StringGrid%1").arg(n));
    grid->setFont(window_font);
    place(grid, x, y, width, height);
    grids_[n] = grid;
    return grid;
  };

  // Top strip: the model name.
  static_text1_ = new QLabel(QStringLiteral("Modellname:"), client);
  static_text1_->setObjectName(QStringLiteral("StaticText1"));
  static_text1_->setFont(WindowFont(16, true));
  static_text1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  static_text1_->setFocusPolicy(Qt::NoFocus);
  place(static_text1_, 0, 1, 106, 24);
  EditField* edit7 = make_edit(7, 104, -1, 163, 28);
  edit7->setFont(WindowFont(16));
  QPalette face = edit7->palette();
  face.setColor(QPalette::Base, ButtonFaceColor());
  edit7->setPalette(face);
  static_text1_->setBuddy(edit7);

  // Left side: inputs.
  SetTextColour(MakeLabel(client, 2, 0, 30, QStringLiteral("Eingaben"), group_heading), kGreen);
  MakeLabel(client, 1, 65, 32, QStringLiteral("( Alle Massangaben bitte in Millimeter )"), window_font);
  SetTextColour(MakeLabel(client, 3, 0, 51, QStringLiteral("Flügel"), section_heading), kBlue);
  MakeLabel(client, 5, 283, 53, QStringLiteral("Anzahl der Trapeze :"), window_font);
  make_edit(1, 387, 50, 12, 21);
  StringGrid* grid1 = make_grid(1, 4, 6, 1, 0, 71, 409, 130);
  SetTextColour(MakeLabel(client, 4, 0, 211, QStringLiteral("Höhenleitwerk"), section_heading), kBlue);
  MakeLabel(client, 6, 283, 211, QStringLiteral("Anzahl der Trapeze :"), window_font);
  make_edit(2, 387, 208, 12, 21);
  StringGrid* grid2 = make_grid(2, 4, 4, 1, 0, 231, 409, 87);
  MakeLabel(client, 7, 0, 332, QStringLiteral("Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk"), window_font);
  make_edit(3, 286, 328, 45, 21);
  SetTextColour(MakeLabel(client, 8, 0, 359, QStringLiteral("Flügelprofil"), section_heading), kBlue);
  button2_ = new MouseDownButton(QStringLiteral("Profildatei"), client);
  button2_->setObjectName(QStringLiteral("Button2"));
  button2_->setCursor(Qt::PointingHandCursor);
  place(button2_, 124, 376, 91, 21);
  MakeLabel(client, 9, 0, 411, QStringLiteral("Profilname"), window_font);
  make_edit(4, 124, 403, 91, 21);
  MakeLabel(client, 10, 0, 438, QStringLiteral("Momentenbeiwert (cm0)"), window_font);
  make_edit(5, 124, 431, 91, 21);
  MakeLabel(client, 11, 0, 466, QStringLiteral("Nullauftriebswinkel (a0)"), window_font);
  make_edit(6, 124, 458, 91, 21);
  button1_ = new MouseDownButton(QStringLiteral("Rechnen"), client);
  button1_->setObjectName(QStringLiteral("Button1"));
  place(button1_, 306, 460, 98, 20);

  // The grey bar between the sides.
  shape1_ = new QWidget(client);
  shape1_->setObjectName(QStringLiteral("Shape1"));
  QPalette grey = shape1_->palette();
  grey.setColor(QPalette::Window, kGrey);
  shape1_->setPalette(grey);
  shape1_->setAutoFillBackground(true);
  place(shape1_, 432, 32, 5, 449);

  // Right side: results.
  SetTextColour(MakeLabel(client, 12, 465, 32, QStringLiteral("Ergebnisse"), group_heading), kGreen);
  SetTextColour(MakeLabel(client, 13, 465, 52, QStringLiteral("Geometrische Werte"), section_heading), kBlue);
  StringGrid* grid3 = make_grid(3, 4, 5, 2, 465, 71, 360, 109);
  MakeLabel(client, 35, 832, 100, QString(), window_font);
  SetTextColour(MakeLabel(client, 14, 465, 185, QStringLiteral("Neutralpunkt und Schwerpunkt des Modells"),
                          section_heading),
                kBlue);
  SetTextColour(MakeLabel(client, 36, 728, 185, QString(), flag_font), kBlue);
  MakeLabel(client, 24, 465, 205, QStringLiteral("Lage an der Wurzelrippe ab Nase gemessen in Millimeter"),
            window_font);
  MakeLabel(client, 29, 560, 224, QStringLiteral("Neutralpkt."), small_heading);
  MakeLabel(client, 30, 633, 224, QString(), window_font);
  MakeLabel(client, 31, 730, 224, QString(), window_font);
  const char* methods[] = {"nach Schenk", "nach Altenkirch", "nach Russow"};
  for (int i = 0; i < 3; ++i) {
    const int y = 248 + 16 * i;
    MakeLabel(client, 15 + i, 464, y, QString::fromUtf8(methods[i]), window_font);
    MakeLabel(client, 18 + i, 570, y, QString(), window_font);
    MakeLabel(client, 21 + i, 650, y, QString(), window_font);
    MakeLabel(client, 32 + i, 745, y, QString(), window_font);
  }
  SetTextColour(MakeLabel(client, 25, 465, 304,
                          QStringLiteral("Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass"),
                          section_heading),
                kBlue);
  MakeLabel(client, 26, 465, 323, QStringLiteral("(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)"), window_font);
  StringGrid* grid4 = make_grid(4, 13, 4, 1, 465, 343, 536, 88);
  for (int c = 0; c < 13; ++c) grid4->SetColWidth(c, 40);
  MakeLabel(client, 27, 465, 437, QStringLiteral("Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%]"),
            window_font);
  MakeLabel(client, 28, 464, 456,
            QStringLiteral("Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen"),
            window_font);

  // The pointing hand over the planform tables (the entry fields and the
  // airfoil button have it already).
  grid1->setCursor(Qt::PointingHandCursor);
  grid2->setCursor(Qt::PointingHandCursor);

  // Names for assistive tools: the fields carry the text of their label.
  labels_[5]->setBuddy(edits_[1]);
  labels_[6]->setBuddy(edits_[2]);
  labels_[7]->setBuddy(edits_[3]);
  labels_[9]->setBuddy(edits_[4]);
  labels_[10]->setBuddy(edits_[5]);
  labels_[11]->setBuddy(edits_[6]);
  grid1->setAccessibleName(QStringLiteral("Flügel"));
  grid2->setAccessibleName(QStringLiteral("Höhenleitwerk"));
  grid3->setAccessibleName(QStringLiteral("Geometrische Werte"));
  grid4->setAccessibleName(QStringLiteral("Schwerpunkt, Einstellwinkeldifferenz, Stabilitätsmass"));

  // Tab order; the tables keep Tab to themselves.
  QWidget* order[] = {grid1,      grid2,      edits_[1], edits_[2], edits_[3], edits_[4], edits_[5],
                      edits_[6], edits_[7], grid3,      grid4,      button1_,  button2_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* datei = bar->addMenu(QStringLiteral("Datei"));
  datei->setObjectName(QStringLiteral("Datei1"));
  auto add = [&](QWidget* menu, const char* name, const QString& caption, void (TForm1::*handler)()) {
    auto* action = new QAction(caption, menu);
    action->setObjectName(QLatin1String(name));
    menu->addAction(action);
    connect(action, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    actions_[QLatin1String(name)] = action;
    return action;
  };
  add(datei, "Neu1", QStringLiteral("Neu"), &TForm1::Neu1Click);
  add(datei, "ffnen1", QStringLiteral("Öffnen"), &TForm1::ffnen1Click);
  add(datei, "Speichern1", QStringLiteral("Speichern"), &TForm1::Speichern1Click);
  add(datei, "Speichernunter1", QStringLiteral("Speichern unter"), &TForm1::Speichernunter1Click);
  datei->addSeparator()->setObjectName(QStringLiteral("N3"));
  add(datei, "ErgebnisDrucken1", QStringLiteral("Drucken"), &TForm1::ErgebnisDrucken1Click);
  add(datei, "N1", QStringLiteral("Drucker einstellen"), &TForm1::N1Click);
  datei->addSeparator()->setObjectName(QStringLiteral("N2"));
  add(datei, "Ende2", QStringLiteral("Ende"), &TForm1::Ende2Click);
  // "Info" and "Hilfe" stand in the menu bar itself and act at once.
  add(bar, "Info1", QStringLiteral("Info"), &TForm1::Info1Click);
  add(bar, "Hilfe1", QStringLiteral("Hilfe"), &TForm1::Hilfe1Click);
}

QAction* TForm1::MenuAction(const QString& name) const {
  auto it = actions_.find(name);
  return it != actions_.end() ? it->second : nullptr;
}

void TForm1::ConnectHandlers() {
  EditField* e1 = edits_[1];
  EditField* e2 = edits_[2];
  e1->OnKeyUp = [this] { Guarded([this] { Edit1KeyUp(); }); };
  e1->OnMouseDown = [this] { Edit1MouseDown(); };
  e2->OnKeyUp = [this] { Guarded([this] { Edit2KeyUp(); }); };
  e2->OnMouseDown = [this] { Edit2MouseDown(); };
  edits_[3]->OnKeyPress = [this](QChar& key) { EditKeyPress(key); };
  edits_[3]->OnMouseDown = [this] { Edit3MouseDown(); };
  edits_[3]->OnEnter = [this] { SetWindowColour(edits_[3]); };
  edits_[3]->OnMouseMove = [this] { SetWindowColour(edits_[3]); };
  for (int n : {4, 5, 6}) {
    EditField* edit = edits_[n];
    edit->OnEnter = [this, edit] { SetWindowColour(edit); };
    edit->OnMouseDown = [this, edit] { SetWindowColour(edit); };
  }
  edits_[5]->OnKeyPress = [this](QChar& key) { EditKeyPress(key); };
  edits_[6]->OnKeyPress = [this](QChar& key) { EditKeyPress(key); };
  edits_[7]->OnKeyPress = [this](QChar& key) { Edit7KeyPress(key); };

  grids_[1]->OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
  grids_[2]->OnKeyPress = [this](QChar& key) { StringGrid2KeyPress(key); };
  grids_[1]->OnExit = [this] { StringGrid1Exit(); };
  grids_[2]->OnExit = [this] { StringGrid2Exit(); };
  grids_[3]->OnExit = [this] { StringGrid3Exit(); };
  grids_[4]->OnExit = [this] { StringGrid4Exit(); };
  // The root span cell "-----" is never typed over.
  grids_[1]->SetCellLocked(1, 1, true);
  grids_[2]->SetCellLocked(1, 1, true);
  focus_connection_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    for (auto& [n, grid] : grids_) grid->FocusChanged(old, now);
  });

  button1_->OnMouseDown = [this] { Guarded([this] { Button1MouseDown(); }); };
  button2_->OnMouseDown = [this] { Guarded([this] { Button2MouseDown(); }); };
}

void TForm1::ShowCentred() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
  }
  show();
}

void TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(error);
  } catch (...) {
    prompts_.ShowError(QStringLiteral("Unerwarteter Fehler."));
  }
}

void TForm1::ShowError(const std::exception& error) { prompts_.ShowError(FromUtf8(ErrorBoxText(error))); }

// Sheets --------------------------------------------------------------------

// The widget numbers of the named values: Edit1 to Edit7, StringGrid1 to
// StringGrid4 and the result labels.
EditField* TForm1::EntryWidget(Entry entry) const {
  static const std::map<Entry, int> kNumbers = {
      {Entry::WingCount, 1}, {Entry::TailCount, 2},     {Entry::LeverArm, 3},  {Entry::AirfoilName, 4},
      {Entry::Cm0, 5},       {Entry::ZeroLiftAngle, 6}, {Entry::ModelName, 7}};
  return edits_.at(kNumbers.at(entry));
}

StringGrid* TForm1::GridWidget(trimmora::Grid grid) const {
  static const std::map<trimmora::Grid, int> kNumbers = {{trimmora::Grid::WingPlanform, 1},
                                                         {trimmora::Grid::TailPlanform, 2},
                                                         {trimmora::Grid::Geometry, 3},
                                                         {trimmora::Grid::CgTable, 4}};
  return grids_.at(kNumbers.at(grid));
}

QLabel* TForm1::LabelWidget(ResultLabel label) const {
  static const std::map<ResultLabel, int> kNumbers = {
      {ResultLabel::NpSchenk, 18},           {ResultLabel::NpAltenkirch, 19},
      {ResultLabel::NpRussow, 20},           {ResultLabel::CgFirstSchenk, 21},
      {ResultLabel::CgFirstAltenkirch, 22},  {ResultLabel::CgFirstRussow, 23},
      {ResultLabel::CgFirstHeading, 30},     {ResultLabel::CgSecondHeading, 31},
      {ResultLabel::CgSecondSchenk, 32},     {ResultLabel::CgSecondAltenkirch, 33},
      {ResultLabel::CgSecondRussow, 34},     {ResultLabel::RelativeTailArea, 35},
      {ResultLabel::FlyingWingFlag, 36}};
  return labels_.at(kNumbers.at(label));
}

std::string TForm1::EntryText(Entry entry) const { return EntryWidget(entry)->text().toStdString(); }

void TForm1::SetEntryText(Entry entry, std::string_view text) { EntryWidget(entry)->setText(FromUtf8(text)); }

std::string TForm1::InputCell(trimmora::Grid grid, int col, int row) const {
  return GridWidget(grid)->Cell(col, row).toStdString();
}

void TForm1::SetInputCell(trimmora::Grid grid, int col, int row, std::string_view text) {
  GridWidget(grid)->SetCell(col, row, FromUtf8(text));
}

void TForm1::SetRowVisible(trimmora::Grid grid, int row, bool visible) {
  GridWidget(grid)->SetRowHeight(row, visible ? StringGrid::kDefaultRowHeight : -1);
}

void TForm1::SetResultCell(trimmora::Grid grid, int col, int row, std::string_view text) {
  GridWidget(grid)->SetCell(col, row, FromUtf8(text));
}

void TForm1::SetLabel(ResultLabel label, std::string_view text) { SetLabelCaption(LabelWidget(label), FromUtf8(text)); }

void TForm1::SetCgHighlight(int first_col, int last_col) {
  GridWidget(trimmora::Grid::CgTable)->SetSelection(GridRect{first_col, kSpRow, last_col, kStabiRow});
}

void TForm1::ClearCgHighlight() { GridWidget(trimmora::Grid::CgTable)->SetSelection(GridRect{}); }

void TForm1::ShowMessage(std::string_view text) { prompts_.ShowMessage(FromUtf8(text)); }

std::string TForm1::CellText(trimmora::Grid grid, int col, int row) const {
  return GridWidget(grid)->Cell(col, row).toStdString();
}

void TForm1::ShowAirfoilWarning() { prompts_.ShowAirfoilWarning(); }

// Table set-up ----------------------------------------------------------------

void TForm1::FormCreate() {
  for (int n : {1, 2}) {
    for (int c = 0; c < 4; ++c) grids_[n]->SetColWidth(c, 100);
  }
  StringGrid* grid3 = grids_[3];
  grid3->SetColWidth(0, 120);
  grid3->SetColWidth(1, 30);
  grid3->SetColWidth(2, 110);
  grid3->SetColWidth(3, 110);
  for (const FixedCell& cell : FreshSheetCells()) {
    GridWidget(cell.grid)->SetCell(cell.col, cell.row, FromUtf8(cell.text));
  }
  for (auto& [n, grid] : grids_) grid->SetSelection(GridRect{});
}

// Entry rules -----------------------------------------------------------------

void TForm1::SetWindowColour(EditField* edit) {
  if (edit->palette().color(QPalette::Base) == QColor(Qt::white)) return;
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, Qt::white);
  edit->setPalette(pal);
}

void TForm1::ApplyTrapezoidCount(EditField* edit, StringGrid* grid, int max_count) {
  SetWindowColour(edit);
  const QString text = edit->text();
  if (text.isEmpty()) {
    prompts_.ShowMessage(QStringLiteral("Zum Ändern mit Mouse anklicken"));
    return;
  }
  const int n = ReadStrictInteger(text.toStdString());
  if (n > max_count) {
    prompts_.ShowMessage(QStringLiteral("Anzahl der Trapeze max. %1").arg(max_count));
    return;
  }
  if (n < 1) {
    prompts_.ShowMessage(QStringLiteral("Anzahl der Trapeze min. 1"));
    return;
  }
  for (int row = 3; row < grid->rowCount(); ++row) grid->SetRowHeight(row, -1);
  // The kink rows in use, each with its heading written again (a moved row
  // may have carried it away).
  for (int row = 3; row <= n + 1 && row < grid->rowCount(); ++row) {
    grid->SetRowHeight(row, StringGrid::kDefaultRowHeight);
    grid->SetCell(0, row, QStringLiteral("Knick%1").arg(row - 2));
  }
}

void TForm1::Edit1KeyUp() { ApplyTrapezoidCount(edits_[1], grids_[1], 4); }
void TForm1::Edit2KeyUp() { ApplyTrapezoidCount(edits_[2], grids_[2], 2); }
void TForm1::Edit1MouseDown() { edits_[1]->clear(); }
void TForm1::Edit2MouseDown() { edits_[2]->clear(); }
void TForm1::Edit3MouseDown() { edits_[3]->clear(); }
void TForm1::EditKeyPress(QChar& key) { SignedNumberCharFilter(key); }
void TForm1::Edit7KeyPress(QChar& key) { ModelNameCharFilter(key); }

void TForm1::PlanformKeyPress(StringGrid* grid, QChar& key) {
  // The root row: its span cell ("-----") never takes a typed character; in
  // its other cells typing appends to the text shown.
  if (grid->Row() == 1) {
    if (grid->Col() == 1) {
      grid->HideEditor();
    } else {
      grid->ShowEditorCaretAtEnd();
    }
  }
  PlanformCharFilter(key);
}

void TForm1::StringGrid1KeyPress(QChar& key) { PlanformKeyPress(grids_[1], key); }
void TForm1::StringGrid2KeyPress(QChar& key) { PlanformKeyPress(grids_[2], key); }
void TForm1::StringGrid1Exit() { grids_[1]->SetSelection(GridRect{}); }
void TForm1::StringGrid2Exit() { grids_[2]->SetSelection(GridRect{}); }
void TForm1::StringGrid3Exit() { grids_[3]->SetSelection(GridRect{}); }
void TForm1::StringGrid4Exit() { grids_[4]->SetSelection(GridRect{}); }

// Buttons -----------------------------------------------------------------------

void TForm1::Button1MouseDown() { Calculation(state_, *this).Run(); }

void TForm1::Button2MouseDown() {
  open_dialog2_.Filter = QStringLiteral("Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro");
  open_dialog2_.FilterIndex = 2;
  if (!prompts_.GetOpenFileName(open_dialog2_)) return;
  AnalyseAirfoilFile(LocalPath(open_dialog2_.FileName), *this);
}

// Menu commands -------------------------------------------------------------------

void TForm1::Neu1Click() {
  for (int n = 1; n <= 7; ++n) edits_[n]->clear();
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 3; ++c) grids_[1]->SetCell(c, r, QString());
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) grids_[2]->SetCell(c, r, QString());
  for (int r = 1; r <= 4; ++r)
    for (int c = 2; c <= 3; ++c) grids_[3]->SetCell(c, r, QString());
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 12; ++c) grids_[4]->SetCell(c, r, QString());
  grids_[4]->SetSelection(GridRect{});
  for (int n : {18, 19, 20}) SetLabelCaption(labels_[n], QString());
}

void TForm1::ffnen1Click() {
  open_dialog1_.Filter = QStringLiteral("Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*");
  if (!prompts_.GetOpenFileName(open_dialog1_)) return;
  LoadModelFile(*this, LocalPath(open_dialog1_.FileName));
}

void TForm1::Speichern1Click() {
  // "Speichern" writes to the file last opened, never to a name chosen in
  // "Speichern unter".
  save_dialog1_.FileName = open_dialog1_.FileName;
  if (save_dialog1_.FileName.isEmpty()) return;
  SaveModelFile(*this, LocalPath(save_dialog1_.FileName));
}

void TForm1::Speichernunter1Click() {
  save_dialog1_.Filter = QStringLiteral("Modelldatei(*.dam)|*.dam");
  save_dialog1_.FilterIndex = 1;
  save_dialog1_.DefaultExt = QStringLiteral("dam");
  if (!prompts_.GetSaveFileName(save_dialog1_)) return;
  save_dialog1_.FileName = WithDefaultExtension(save_dialog1_.FileName, save_dialog1_.DefaultExt);
  SaveModelFile(*this, LocalPath(save_dialog1_.FileName));
}

void TForm1::ErgebnisDrucken1Click() {
  if (!HasUsablePrinter(printer_)) throw MessageError(kNoDefaultPrinterMessage);
  PrintResultReport(printer_, *this, state_);
}

void TForm1::N1Click() { prompts_.PrinterSetup(printer_); }

void TForm1::Ende2Click() { close(); }

void TForm1::Info1Click() { about_box_->ShowBox(); }

void TForm1::Hilfe1Click() { prompts_.ShowMessage(QStringLiteral("Hilfe: Siehe ReadMe-Dokument")); }

void TForm1::closeEvent(QCloseEvent* event) {
  // Closing the window ends the program without a question; the About box
  // goes with it.
  about_box_->hide();
  event->accept();
}

}  // namespace trimmora::app
