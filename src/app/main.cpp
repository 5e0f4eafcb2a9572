#include <QApplication>

#include "app/startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  initApplication(app);
  Windows windows;
  return app.exec();
}
