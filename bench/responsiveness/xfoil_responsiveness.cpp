// The window while XFOIL runs: the Grundriss window of the four-trapezoid
// glider with an airfoil file on every station, each at a Reynolds number no
// cache knows. A timer asks the window to repaint every 10 ms; the program
// prints how long the runs took, how often the window painted meanwhile and
// the longest gap between two paints (the event loop's worst stall).
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "app/dialogs/ui_prompts.h"
#include "app/main_window/model_evaluator.h"
#include "app/main_window/model_setup_store.h"
#include "app/plan_window/plan_window.h"
#include "app/plan_window/trim_panel.h"
#include "calc/memory_sheet.h"
#include "calc/sheet_layout.h"
#include "modelfile/model_file.h"

namespace {

class PaintClock : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const qint64 now = clock.nsecsElapsed();
      if (last >= 0) longest = std::max(longest, now - last);
      last = now;
      ++paints;
    }
    return QObject::eventFilter(object, event);
  }
  QElapsedTimer clock;
  qint64 last = -1;
  qint64 longest = 0;
  int paints = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir cache;
  qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
  trimmora::MemorySheet sheet;
  trimmora::LoadModelFile(sheet, TRIMMORA_EXAMPLES "/thermik4.dam");
  trimmora::app::ModelSetupStore store;
  trimmora::app::ModelEvaluator evaluator(sheet, store);
  trimmora::app::QtUiPrompts prompts;
  trimmora::app::PlanWindow window(evaluator, prompts);
  window.show();
  auto* panel = window.findChild<trimmora::app::TrimPanel*>();
  // A speed no earlier run asked.
  trimmora::ModelSetup setup;
  setup.flight_speed = 9.37;
  store.SetSetup(setup);

  PaintClock paints;
  window.installEventFilter(&paints);
  QTimer repaint;
  QObject::connect(&repaint, &QTimer::timeout, &window, [&] { window.update(); });
  QElapsedTimer total;
  total.start();
  paints.clock.start();
  repaint.start(10);
  const char* files[] = {"rg15.dat", "mh45.dat", "sd7037.dat", "e387.dat", "ag25.dat"};
  const int rows[] = {trimmora::kRootRow, trimmora::kKink1Row, trimmora::kKink2Row, trimmora::kKink3Row,
                      trimmora::kTipRow};
  for (int i = 0; i < 5; ++i) panel->SetStationAirfoil(rows[i], QStringLiteral(TRIMMORA_AIRFOILS "/") + files[i]);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &app, [&] {
    if (!panel->AirfoilsPending()) app.quit();
  });
  poll.start(5);
  app.exec();
  const double seconds = static_cast<double>(total.nsecsElapsed()) / 1e9;
  std::printf("XFOIL for 5 stations: %.2f s wall (%.2f s a polar)\n", seconds, seconds / 5);
  std::printf("window painted %d times meanwhile (%.0f a second); longest gap between paints %.1f ms\n", paints.paints,
              paints.paints / seconds, static_cast<double>(paints.longest) / 1e6);
  return 0;
}
