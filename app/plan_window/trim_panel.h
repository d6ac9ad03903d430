// The setting-up of the model beside the drawing in the window "Grundriss":
// the inputs beyond the sheet (each wing station's twist, cm0 and a0, the
// tail height, a flying wing's target ca), kept in the window's one
// ModelSetupStore, and the trim's tables: the table over ca from the lattice
// beside the result sheet's, and for a flying wing the trim ca and the
// washout by lattice and by Panknin. An empty field takes its default,
// shown greyed in it.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "trim/trim_tables.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace trimmora::app {

class ModelEvaluator;
class ModelSetupStore;

class TrimPanel : public QWidget {
  Q_OBJECT
 public:
  // Edits the evaluator's store and shows the trim of its evaluation,
  // following every change of either by itself.
  explicit TrimPanel(ModelEvaluator& evaluator, QWidget* parent = nullptr);

  // Shows the trim of the model's evaluation as it stands.
  void Refresh();

  // Why the tail height typed cannot be used; none when it can. The
  // drawing waits for a usable one.
  std::optional<QString> TailHeightProblem() const;

  // The tables as last computed, for the printed page and the PDF.
  const trim::TrimTables& Tables() const { return tables_; }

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
  };
  struct TableView {
    QLabel* title = nullptr;
    QTableWidget* table = nullptr;
    QLabel* notes = nullptr;
  };

  QWidget* BuildInputs();
  QWidget* BuildResults();
  TableView AddTable(QWidget* parent, const QString& accessible_name);
  QLineEdit* AddField(QWidget* parent, const QString& accessible_name);
  void FieldEdited();
  void ShowStore();
  std::optional<QString> InputProblem() const;
  void ShowTables();

  QPointer<ModelEvaluator> evaluator_;
  QPointer<ModelSetupStore> store_;
  std::vector<StationFields> stations_;  // root, kinks, tip, spanwise
  QLineEdit* tail_height_ = nullptr;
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
