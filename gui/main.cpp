// megainit: the window in which the engineer configures the peripherals and gets the
// initialisation source. `megainit FILE.avr` starts with that settings file loaded;
// `megainit --version` prints the version.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "gui/ControlBinder.h"
#include "gui/DisplayCheck.h"
#include "gui/HoverButton.h"
#include "gui/InterfaceSetup.h"
#include "gui/MainWindow.h"
#include "platform/ConfigDirectory.h"
#include "settings/LanguageChoice.h"

int main(int argc, char** argv) {
  // --exit-when-shown: end as soon as the window has been painted (start-up timing).
  // --close-when-shown: then press "关闭" (shut-down timing).
  // --lang zh|en: the window's language, over the user's choice and the desktop's.
  bool exitWhenShown = false;
  bool closeWhenShown = false;
  std::optional<megainit::Language> language;
  for (int i = 1; i < argc; ++i) {
    // Answered without a display, so a packaging check or a script can ask it anywhere.
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("megainit " MEGAINIT_VERSION);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (std::strcmp(argv[i], "--exit-when-shown") == 0) exitWhenShown = true;
    if (std::strcmp(argv[i], "--close-when-shown") == 0) closeWhenShown = true;
    if (std::strcmp(argv[i], "--lang") == 0) {
      language = i + 1 < argc ? megainit::ParseLanguage(argv[i + 1]) : std::nullopt;
      if (!language) {
        std::fprintf(stderr, "megainit: --lang takes zh or en\n");
        return 2;
      }
    }
  }
  if (!megainit::gui::HasDisplay()) {
    std::fprintf(stderr,
                 "megainit: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                 "megainit-cli generates the source without a window\n");
    return 1;
  }
  QApplication app(argc, argv);
  megainit::SetLanguage(megainit::WindowLanguage(
      language, megainit::LanguageChoice(megainit::DefaultConfigDirectory()).Load(),
      megainit::gui::SystemLanguage()));
  megainit::gui::SetUpInterface(app);
  // The settings file to open: the first argument that is no option (Qt has taken its own
  // out of the arguments), as a file manager's "open with" passes it.
  std::string settingsFile;
  const QStringList arguments = QApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--lang")) {
      ++i;  // its value
    } else if (!arguments[i].startsWith(QLatin1Char('-'))) {
      // Absolute, as the recent list keeps it for later runs from elsewhere.
      settingsFile = QFile::encodeName(QFileInfo(arguments[i]).absoluteFilePath()).toStdString();
      break;
    }
  }
  try {
    megainit::gui::MainWindow window;
    QObject::connect(&window, &megainit::gui::MainWindow::Closed, &app, &QApplication::quit);
    if (exitWhenShown) {
      QObject::connect(&window, &megainit::gui::MainWindow::FirstShown, &app, [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QApplication::exit(0);
      });
    }
    if (closeWhenShown) {
      QObject::connect(&window, &megainit::gui::MainWindow::FirstShown, &app, [&window] {
        std::fputs("closing\n", stdout);
        std::fflush(stdout);
        window.closeButton().click();
      });
    }
    window.show();
    if (!settingsFile.empty()) {
      // Once the window is up, so that a message about the file has it as its owner.
      QTimer::singleShot(0, &window,
                         [&window, settingsFile] { window.OpenSettingsFile(settingsFile); });
    }
    return app.exec();
  } catch (const megainit::gui::BindError& e) {
    std::fprintf(stderr, "megainit: %s\n", e.what());
    return 3;
  }
}
