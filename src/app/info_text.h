// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text of the info panel's memo: 24 lines. The leading blanks of each line are part of its
// text, and so are the trailing blanks of lines 13 and 24.
inline constexpr const char* kInfoText =
    "\n"
    "       Zugwacht\n"
    "\n"
    "        Einfache Schachuhr      (Version: 9.8.3)\n"
    "         \n"
    "         \n"
    "          \n"
    "         \n"
    "         \n"
    "         \n"
    "\n"
    "          \n"
    "           \n"
    "          \"Zugwacht\" liegt sowohl in einer \"Windows\"\n"
    "          als auch in einer \"Linux\"-Version vor.\n"
    "          Optionen: Taste [O]\n"
    "\n"
    "          Viel Spaß!!\n"
    "          Das Zugwacht-Team, Berlin\n"
    "          Lizenz: GPL-3.0-or-later\n"
    "\n"
    "          Über Ihre konstruktive und wohlwollende Kritik\n"
    "          würde ich mich sehr freuen!  ... und erst recht,\n"
    "          wenn Ihnen \"Zugwacht\" gefällt!         ";
