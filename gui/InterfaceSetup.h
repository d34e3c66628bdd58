// What the whole program's interface shares: the Chinese fonts, the Chinese texts of
// Qt's own dialogs, the program's name and icon.
#pragma once

#include <QFont>
#include <QLocale>

class QApplication;

namespace megainit::gui {

// SimSun where it is installed, else a CJK font that is (WenQuanYi Micro Hei).
QFont InterfaceFont();
// The code view's font: SimSun 10 points, else a fixed-pitch CJK font.
QFont CodeFont();

// Sets the interface font, Qt's Chinese translations where installed, the program's
// name and icon. Run once, right after the QApplication is made.
// Chinese (China): the interface's language, whatever the desktop's.
QLocale InterfaceLocale();

void SetUpInterface(QApplication& app);

}  // namespace megainit::gui
