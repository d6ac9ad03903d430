// Trimmora: centre of gravity and decalage of a model aircraft.
#include "app/application.h"
#include "app/main_window.h"
#include "app/ui_prompts.h"

int main(int argc, char** argv) {
  trimmora::app::TrimmoraApplication app(argc, argv);
  trimmora::app::QtUiPrompts prompts;
  app.SetPrompts(&prompts);
  trimmora::app::TForm1 form(prompts);
  prompts.SetOwner(&form);
  form.ShowCentred();
  return app.exec();
}
