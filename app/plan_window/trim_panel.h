// The setting-up of the model beside the drawing in the window "Grundriss":
// the inputs beyond the sheet (each wing station's twist, cm0 and a0, the
// tail height, a flying wing's target ca), kept in the window's one
// ModelSetupStore, and the trim's tables: the table over ca from the lattice
// beside the result sheet's, and for a flying wing the trim ca and the
// washout by lattice and by Panknin. An empty field takes its default,
// shown greyed in it.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "calc/sheet_access.h"
#include "trim/trim_tables.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace trimmora::app {

class ModelSetupStore;

class TrimPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TrimPanel(ModelSetupStore& store, QWidget* parent = nullptr);

  // Recomputes the trim from the entries as they stand and the store.
  void Refresh(const InputSheetAccess& entries);

  // Why the tail height typed cannot be used; none when it can. The
  // drawing's lattice takes TailHeight() only when there is none.
  std::optional<QString> TailHeightProblem() const;
  double TailHeight() const;

  // The tables as last computed, for the printed page and the PDF.
  const trim::TrimTables& Tables() const { return tables_; }

 signals:
  // A field was typed into, or the store's values changed: the trim and the
  // drawing follow.
  void Edited();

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

  ModelSetupStore& store_;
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
