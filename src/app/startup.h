// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QApplication;
class TForm1;
class TForm2;

// The application's id for the desktop: desktop entry, metadata and icon carry this name.
inline constexpr const char* kApplicationId = "de.zugwacht.Zugwacht";

// Name, version and desktop id of the program; needs no application object yet.
void setProgramIdentity();

// Identity, Qt's German texts, icon, style and default font of the application.
void initApplication(QApplication& app);

// The player's options from the options file, and the time control of the last run where they
// ask for it, put into the clock before its first activation reads the settings fields. The
// time control is stored again when the program ends.
void loadOptions(TForm2& form);

// The program's two windows in their creation order: the clock, then the hidden test window.
// The clock is shown; the test window never is.
struct Windows {
  Windows();
  ~Windows();
  std::unique_ptr<TForm2> Form2;
  std::unique_ptr<TForm1> Form1;
};
