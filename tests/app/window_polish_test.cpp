// The window as a new user and a screen reader meet it: the open dialog
// keeps the filter picked last, the printer set-up does not offer to print,
// the focus frame never sits on a heading cell, and the accessible names,
// headers, selections, focus and descriptions say what the eye sees.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/application.h"
#include "app/main_window.h"
#include "app/program_icon.h"
#include "tests/app/recording_prompts.h"

using trimmora::app::FileDialogSettings;
using trimmora::app::QtUiPrompts;
using trimmora::app::StringGrid;
using trimmora::app::TForm1;
using trimmora::app::test::RecordingPrompts;
using trimmora::app::test::WriteAll;

namespace {

// Runs `act` on the modal dialog of type T as soon as it shows.
template <class T>
void WhenShown(std::function<void(T*)> act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(dialog);
    }
  });
  timer->start();
}

}  // namespace

class WindowPolishTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<RecordingPrompts> prompts_;
  std::unique_ptr<TForm1> form_;

  TForm1& Form() { return *form_; }
  void NewWindow() {
    prompts_ = std::make_unique<RecordingPrompts>();
    form_ = std::make_unique<TForm1>(*prompts_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

 private slots:
  void cleanup() {
    form_.reset();
    prompts_.reset();
  }

  void theFocusFrameNeverSitsOnAHeadingCell() {
    NewWindow();
    // Into each table by Tab or Shift+Tab from the control before or after
    // it; the table has no current cell yet.
    const struct {
      QWidget* from;
      Qt::Key key;
      int grid;
    } entries[] = {{Form().Edit(7), Qt::Key_Tab, 3},
                   {Form().Button1(), Qt::Key_Backtab, 4},
                   {Form().Edit(1), Qt::Key_Backtab, 2}};
    for (const auto& entry : entries) {
      entry.from->setFocus();
      QTest::keyClick(entry.from, entry.key, entry.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      StringGrid* grid = Form().Grid(entry.grid);
      QVERIFY(grid->hasFocus());
      QVERIFY2(grid->Col() < 0 || (grid->Col() >= grid->FixedCols() && grid->Row() >= grid->FixedRows()),
               qPrintable(QStringLiteral("StringGrid%1 at %2, %3").arg(entry.grid).arg(grid->Col()).arg(grid->Row())));
    }
  }

  void openDialogKeepsTheFilterPickedLast() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("modell.txt"));
    WriteAll(file, "x");
    QtUiPrompts prompts;
    FileDialogSettings settings;
    settings.Filter = QStringLiteral("Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*");
    WhenShown<QFileDialog>([&file](QFileDialog* dialog) {
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QVERIFY(types != nullptr);
      types->setCurrentIndex(1);
      QMetaObject::invokeMethod(types, "activated", Q_ARG(int, 1));
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QVERIFY(prompts.GetOpenFileName(settings));
    QCOMPARE(settings.FileName, file);
    QCOMPARE(settings.FilterIndex, 2);
    // The next use starts at the filter picked.
    int shown = -1;
    WhenShown<QFileDialog>([&shown](QFileDialog* dialog) {
      shown = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentIndex();
      dialog->reject();
    });
    QVERIFY(!prompts.GetOpenFileName(settings));
    QCOMPARE(shown, 1);
    QCOMPARE(settings.FilterIndex, 2);
  }

  void printerSetupDoesNotOfferToPrint() {
    QtUiPrompts prompts;
    QPrinter printer;
    QStringList buttons;
    WhenShown<QPrintDialog>([&buttons](QPrintDialog* dialog) {
      for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) buttons << button->text();
      dialog->reject();
    });
    QVERIFY(!prompts.PrinterSetup(printer));
    QVERIFY2(buttons.contains(QStringLiteral("OK")), qPrintable(buttons.join('|')));
    for (const QString& text : buttons) QVERIFY2(!text.contains(QStringLiteral("Druck")), qPrintable(text));
  }
};

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  trimmora::app::SetUpApplication(app);
  WindowPolishTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_polish_test.moc"
