// The printing and export module as the window program loads it: from the
// folder it was built in, through its C entry point, with the print system
// and the drawing's writers working inside it.
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "app/output_module.h"
#include "calc/memory_sheet.h"
#include "common/errors.h"
#include "modelfile/model_file.h"
#include "plan/plan_evaluation.h"
#include "plan/plan_layout.h"

using trimmora::app::LoadOutputModule;
using trimmora::app::OutputModule;

class OutputModuleTest : public QObject {
  Q_OBJECT

 private slots:
  void theBuiltModulePrintsAndSaves() {
    QString error;
    OutputModule* module = LoadOutputModule({QStringLiteral("/nonexistent"), TRIMMORA_MODULE_BUILD_FOLDER}, &error);
    QVERIFY2(module != nullptr, qPrintable(error));
    QVERIFY(module->NewPrinter() != nullptr);

    trimmora::MemorySheet sheet;
    trimmora::LoadModelFile(sheet, TRIMMORA_EXAMPLES "/zweitrapez.dam");
    const trimmora::plan::PlanEvaluation evaluation = trimmora::plan::EvaluatePlan(sheet, 0);
    QVERIFY(evaluation.inputs.has_value());
    const trimmora::plan::PlanDrawing drawing = trimmora::plan::BuildPlanDrawing(*evaluation.inputs);
    QTemporaryDir dir;
    for (const char* name : {"grundriss.dxf", "grundriss.svg"}) {
      const QString path = dir.filePath(QString::fromLatin1(name));
      module->SavePlan(path.toStdString(), drawing, "Zweitrapez", nullptr);
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      QVERIFY2(bytes.contains("WING") || bytes.contains("<svg"), name);
    }
  }

  void noModuleIsAMessage() {
    QString error;
    QCOMPARE(LoadOutputModule({QStringLiteral("/nonexistent")}, &error), nullptr);
    QVERIFY(error.contains(trimmora::app::OutputModuleFileName()));
    // This test program has no module beside it: printing says so in the
    // error box's words instead of failing somewhere inside.
    try {
      trimmora::app::Output();
      QFAIL("Output() without a module");
    } catch (const trimmora::MessageError& e) {
      QVERIFY2(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Drucken und Exportieren sind nicht verfügbar")),
               e.what());
    }
  }
};

QTEST_MAIN(OutputModuleTest)

#include "output_module_test.moc"
