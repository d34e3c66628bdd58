// What the whole program's interface shares: the fonts, Qt's own dialogs in the
// interface's language, the program's name and icon.
#pragma once

#include <QFont>
#include <QLocale>

#include "core/Language.h"

class QApplication;

namespace megainit::gui {

// SimSun where it is installed, else a CJK font that is (WenQuanYi Micro Hei).
QFont InterfaceFont();
// The code view's font: SimSun 10 points, else a fixed-pitch CJK font.
QFont CodeFont();

// The locale of the interface's language (CurrentLanguage()), whatever the desktop's:
// Chinese (China) or English (United States).
QLocale InterfaceLocale();

// The language the desktop's interface speaks (QLocale::system()): Chinese for a Chinese
// locale and for C/POSIX, English for any other.
Language SystemLanguage();

// Sets the interface font, Qt's translations of its own dialogs for CurrentLanguage()
// where installed, the program's name and icon, the style's pictures. Run right after the
// QApplication is made.
void SetUpInterface(QApplication& app);

}  // namespace megainit::gui
