// The setting-up of the model beside the drawing in the window "Grundriss":
// the inputs beyond the sheet (each wing station's twist, cm0 and a0 or the
// airfoil file they come from, the flight speed and XFOIL's Ncrit, the tail
// height, a flying wing's target ca), kept in the window's one
// ModelSetupStore, and the trim's tables: the table over ca from the lattice
// beside the result sheet's, and for a flying wing the trim ca and the
// washout by lattice and by Panknin. An empty field takes its default,
// shown greyed in it.
//
// A station with an airfoil file takes its cm0 and a0 from it: XFOIL's at
// the station's Reynolds number (V·c/ν) where XFOIL gives them, else the
// thin-airfoil values of "Profildatei", or these where the builder chooses
// them. XFOIL runs in the background, with a progress bar and "Abbrechen";
// the values it gives go into the store as the station's cm0 and a0.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "airfoil/airfoil_values.h"
#include "app/dialogs/ui_prompts.h"
#include "trim/trim_tables.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace trimmora::app {

class AirfoilRunner;
class ModelEvaluator;
class ModelSetupStore;

class TrimPanel : public QWidget {
  Q_OBJECT
 public:
  // Edits the evaluator's store and shows the trim of its evaluation,
  // following every change of either by itself.
  // Airfoil files are chosen through `prompts`' file dialog.
  TrimPanel(ModelEvaluator& evaluator, UiPrompts& prompts, QWidget* parent = nullptr);

  // Shows the trim of the model's evaluation as it stands.
  void Refresh();

  // Why the tail height typed cannot be used; none when it can. The
  // drawing waits for a usable one.
  std::optional<QString> TailHeightProblem() const;

  // The tables as last computed, for the printed page and the PDF.
  const trim::TrimTables& Tables() const { return tables_; }

  // Gives the station of planform table row `row` the airfoil file `path`
  // (none: the station's own cm0 and a0 again), as its "Profildatei" button
  // does after the dialog.
  void SetStationAirfoil(int row, const std::optional<QString>& path);
  // Whether XFOIL runs or waits for a station.
  bool AirfoilsPending() const;

 signals:
  // The tail height field was typed into: the drawing follows (its lattice
  // stands at that height, and a text that is no height stops it).
  void TailHeightTyped();

 private:
  enum Column { kTwist, kCm0, kA0 };
  struct StationFields {
    int row = 0;  // of the wing planform table
    QLabel* name = nullptr;
    std::array<QLineEdit*, 3> fields{};
    QPushButton* airfoil = nullptr;  // the file's name, or "Profildatei…"
    QComboBox* theory = nullptr;     // "viskos" or "dünn"
    QToolButton* clear = nullptr;
    // The dihedral of the trapezoid that ends at this station; none at the
    // root.
    QLineEdit* dihedral = nullptr;
  };
  // What the airfoil file of a station last gave, and for which question.
  struct StationAnswer {
    AirfoilQuestion question;
    AirfoilAnswer answer;
  };
  struct TableView {
    QLabel* title = nullptr;
    QTableWidget* table = nullptr;
    QLabel* notes = nullptr;
  };

  QWidget* BuildInputs();
  void AddAirfoilControls(QWidget* parent, StationFields& s);
  void ChooseStationAirfoil(int row);
  void TheoryChosen(int row);
  // Asks the runner for every station with an airfoil file whose answer is
  // not for its file, Re and Ncrit as they stand; takes the answers there are.
  void AskAirfoils();
  void AirfoilAnswered(const AirfoilQuestion& question, const AirfoilAnswer& answer);
  // The station's cm0 and a0 from its answer and choice, into the store.
  void TakeAirfoilValues(int row);
  // The same into `setup`; false where the answer gave no values.
  bool ApplyAirfoilValues(int row, ModelSetup& setup) const;
  // The wing stations in use that have an airfoil file, with the question
  // their file, Re and Ncrit ask as they stand.
  std::vector<std::pair<int, AirfoilQuestion>> StationQuestions() const;
  void ShowAirfoils();
  // The index of the wing trapezoid that ends at station `row` for the
  // wing as evaluated; none at the root or for a station not in use.
  std::optional<std::size_t> TrapezoidEndingAt(int row) const;
  void ShowDihedral();
  QWidget* BuildResults();
  TableView AddTable(QWidget* parent, const QString& accessible_name);
  QLineEdit* AddField(QWidget* parent, const QString& accessible_name);
  void FieldEdited();
  void ShowStore();
  std::optional<QString> InputProblem() const;
  void ShowTables();

  QPointer<ModelEvaluator> evaluator_;
  QPointer<ModelSetupStore> store_;
  UiPrompts& prompts_;
  FileDialogSettings airfoil_dialog_;
  AirfoilRunner* runner_ = nullptr;
  std::map<int, StationAnswer> answers_;  // by row
  QLineEdit* flight_speed_ = nullptr;
  QLineEdit* ncrit_ = nullptr;
  QLabel* airfoils_ = nullptr;
  QWidget* progress_ = nullptr;
  std::vector<StationFields> stations_;  // root, kinks, tip, spanwise
  QLineEdit* tail_height_ = nullptr;
  QLabel* v_tail_label_ = nullptr;
  QLineEdit* v_tail_ = nullptr;
  std::vector<int> rows_in_use_;  // the wing stations the fields were last laid out for
  QLabel* target_ca_label_ = nullptr;
  QLineEdit* target_ca_ = nullptr;
  QLabel* problem_ = nullptr;
  QLabel* summary_ = nullptr;
  TableView lattice_;
  TableView sheet_;
  TableView flying_wing_;
  trim::TrimTables tables_;
  bool flying_wing_model_ = false;
};

}  // namespace trimmora::app
