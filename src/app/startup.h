#pragma once

#include <memory>

class QApplication;
class TForm1;
class TForm2;

// Title, style and default font of the application.
void initApplication(QApplication& app);

// The program's two windows in their creation order: the clock, then the hidden test window.
// The clock is shown; the test window never is.
struct Windows {
  Windows();
  ~Windows();
  std::unique_ptr<TForm2> Form2;
  std::unique_ptr<TForm1> Form1;
};
