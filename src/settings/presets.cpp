// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preset.h"

#include "settings/settings_fields.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "window/unit_Schach2.h"

// Each preset's click handler.
#define ZW_PRESET_HANDLER(Button, Label, ...) \
  void TForm2::Button##Click() {              \
    applyPreset(k##Button);                   \
  }
ZW_PRESETS(ZW_PRESET_HANDLER)
#undef ZW_PRESET_HANDLER

// A complete control is written and read as a whole; a per-move one writes only its field.
void TForm2::applyPreset(const Preset& p) {
  if (p.complete) return Zeitvorgabe_setzen(zeitvorgabeOf(p));
  for (std::size_t i = 0; i < kSettingsFields.size(); ++i)
    if (p.texts[i]) (this->*kSettingsFields[i].edit)->setText(QString::fromUtf8(p.texts[i]));
}

// Each preset's button and its label run the same handler.
void TForm2::bindPresetHandlers() {
  struct Binding {
    TButton* TForm2::*button;
    TLabel* TForm2::*label;
    void (TForm2::*handler)();
  };
  static constexpr Binding kBindings[] = {
#define ZW_PRESET_BINDING(Button, Label, ...) \
  {&TForm2::Button, &TForm2::Label, &TForm2::Button##Click},
      ZW_PRESETS(ZW_PRESET_BINDING)
#undef ZW_PRESET_BINDING
  };
  for (const Binding& b : kBindings) {
    const auto run = [this, handler = b.handler] { (this->*handler)(); };
    (this->*b.button)->OnClick = run;
    (this->*b.label)->OnClick = run;
  }
}
