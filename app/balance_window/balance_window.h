// The window "Auswiegen": the built model on two scales. The positions of the
// supports and the readings give the total mass and the CG; beside them the
// stability margin against each neutral point of the model, and the lead
// that brings the CG to the target. The entries live in the model's setup
// (ModelSetupStore), so they are saved with a ".trimmora" file and kept
// until the program ends otherwise. Non-modal, like the window "Grundriss".
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

#include "balance/model_neutral_points.h"
#include "balance/weighing.h"
#include "calc/model_setup.h"
#include "calc/sheet_access.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;

namespace trimmora::app {

class ModelEvaluator;
class ModelSetupStore;

class BalanceWindow : public QWidget {
  Q_OBJECT
 public:
  // The entries, in the order of the window.
  enum Field { FrontPosition, FrontMass, RearPosition, RearMass, Target, BallastPosition, kFieldCount };

  // A window of its own (a tool window of `parent`, its owner). It takes the
  // neutral points from the evaluator's model and keeps its entries in the
  // evaluator's store.
  explicit BalanceWindow(ModelEvaluator& evaluator, QWidget* parent = nullptr);
  ~BalanceWindow() override;

  QLineEdit* Input(Field field) const { return fields_[field]; }
  const balance::Weighing& Result() const { return weighing_; }
  const balance::ModelNeutralPoints& NeutralPoints() const { return points_; }
  // The lines under the table: the target, the lead and every message.
  QString ResultText() const;
  QString MessageText() const;
  // The planform's problem as a link to its entry; hidden without one.
  const QLabel& FieldLink() const { return *field_link_; }
  const QTableWidget& MarginTable() const { return *table_; }

  // Shows the window, raised above the others.
  void ShowRaised();

 public slots:
  // Takes the neutral points from the model's evaluation as it stands, at
  // once.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildEntries();
  QWidget* BuildResults();
  // The typed texts into the store and the weighing.
  void EntryEdited();
  // The store's values into the fields, where they differ from the texts.
  void StoreChanged();
  void ShowWeighing();
  // The model changed; the neutral points follow once the typing pauses.
  void ModelChanged(bool neutral_points);

  QPointer<ModelEvaluator> evaluator_;
  QPointer<ModelSetupStore> store_;
  std::array<QLineEdit*, kFieldCount> fields_{};
  QLabel* mass_ = nullptr;
  QLabel* cg_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* result_ = nullptr;
  QLabel* messages_ = nullptr;
  QLabel* field_link_ = nullptr;
  QTimer* pending_ = nullptr;
  balance::ModelNeutralPoints points_;
  balance::Weighing weighing_;
  bool stale_ = true;
  bool writing_ = false;  // while the window writes to the store
};

}  // namespace trimmora::app
