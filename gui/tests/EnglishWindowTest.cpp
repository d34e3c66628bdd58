// The window in English: tabs, strip, every page's captions and texts, Qt's own texts,
// and the forms' catalogue against the forms.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolTip>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include "gui/CodeEdit.h"
#include "gui/FormsEnglish.h"
#include "gui/HoverButton.h"
#include "gui/PinPictureView.h"
// after the window's headers, whose classes it uses
#include "GuiDriver.h"
#include "gui/InterfaceSetup.h"
#include "settings/LanguageChoice.h"

using namespace megainit;
using namespace megainit::gui;
using megainit::gui::test::GuiDriver;

namespace {

bool HasCjk(const QString& text) {
  return texts::HasCjk(text.toUtf8().toStdString());
}

QStringList Tooltips(const QWidget& root);

// Every text a user reads in the widget and its children that holds a Chinese character.
QStringList ChineseTexts(const QWidget& root) {
  QStringList found;
  auto note = [&](const QString& text) {
    if (HasCjk(text)) found << text;
  };
  for (auto* w : root.findChildren<QLabel*>()) note(w->text());
  for (auto* w : root.findChildren<QAbstractButton*>()) note(w->text());
  for (auto* w : root.findChildren<QGroupBox*>()) note(w->title());
  for (auto* w : root.findChildren<QLineEdit*>()) note(w->text());
  for (auto* w : root.findChildren<QComboBox*>()) {
    for (int i = 0; i < w->count(); ++i) note(w->itemText(i));
  }
  for (auto* w : root.findChildren<QPlainTextEdit*>()) note(w->toPlainText());
  for (const QString& tip : Tooltips(root)) note(tip);
  note(root.windowTitle());
  return found;
}

// Every tooltip of the widget and its children, the findings list's rows' too.
QStringList Tooltips(const QWidget& root) {
  QStringList tips{root.toolTip()};
  for (auto* w : root.findChildren<QWidget*>()) tips << w->toolTip();
  for (auto* list : root.findChildren<QTreeWidget*>()) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      for (int c = 0; c < list->columnCount(); ++c) tips << list->topLevelItem(i)->toolTip(c);
    }
  }
  for (auto* a : root.findChildren<QAction*>()) {
    // The language menu names each language in that language: "中文" stays.
    if (!a->objectName().startsWith("language-")) tips << a->text();
    tips << a->toolTip();
  }
  tips.removeAll(QString());
  return tips;
}

// The lines of the window's tooltips that would not fit the window's screen (with the
// tooltip's frame).
QStringList TooWideTooltipLines(const QWidget& root) {
  const QFontMetrics metrics(QToolTip::font());
  const int room = root.screen()->availableGeometry().width() - 16;
  QStringList wide;
  for (const QString& tip : Tooltips(root)) {
    for (const QString& line : tip.split('\n')) {
      if (metrics.horizontalAdvance(line) > room) wide << line;
    }
  }
  return wide;
}

}  // namespace

class EnglishWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetLanguage(Language::kEnglish);
    SetUpInterface(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  void theStripAndTabsAreEnglish() {
    GuiDriver gui;
    QCOMPARE(gui.Tabs(), QStringList({"Functions", "Code"}));
    QCOMPARE(gui.window->generateButton().text(), QString("Show code"));
    QCOMPARE(gui.window->closeButton().text(), QString("Close"));
    QCOMPARE(gui.MainList(MainDialog::kSaveLoadList)->currentText(), QString("Choose....."));
    QVERIFY2(ChineseTexts(*gui.window).isEmpty(),
             qPrintable(ChineseTexts(*gui.window).join(" | ")));
  }

  // Every page of the fixture that uses them all, each shown, then the code view: no
  // Chinese character anywhere, and each page's captions fit (wrapped, never clipped).
  void everyPageIsEnglishAndWhole() {
    GuiDriver gui;
    const QString fixture = QStringLiteral(MEGAINIT_TEST_DATA "/settings/every-page-m32.avr");
    gui.answerer.Then([&](QWidget* w) {
      QVERIFY2(ChineseTexts(*w).isEmpty(), qPrintable(ChineseTexts(*w).join(" | ")));
      GuiDriver::TypeIntoFileDialog(w, fixture);
    });
    gui.ChooseSaveLoad(false);
    QVERIFY(gui.answerer.Idle());
    QVERIFY(gui.Tabs().contains("External interrupts"));
    const QString directory = qEnvironmentVariable("MEGAINIT_SCREENSHOTS");
    for (const QString& title : gui.Tabs()) {
      gui.ClickTab(title);
      QCOMPARE(gui.CurrentTab(), title);
      QVERIFY2(ChineseTexts(*gui.window).isEmpty(),
               qPrintable(ChineseTexts(*gui.window).join(" | ")));
      QVERIFY2(TooWideTooltipLines(*gui.window).isEmpty(),
               qPrintable(TooWideTooltipLines(*gui.window).join(" | ")));
      for (auto* label : gui.window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().contains('\n')) continue;
        QVERIFY2(label->sizeHint().width() <= label->width(),
                 qPrintable(title + ": \"" + label->text() + "\" is clipped"));
      }
      for (auto* button : gui.window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        QVERIFY2(button->sizeHint().width() <= button->width(),
                 qPrintable(title + ": \"" + button->text() + "\" is clipped"));
      }
      if (!directory.isEmpty()) {
        QVERIFY(QDir().mkpath(directory));
        QVERIFY(gui.window->grab().save(QDir(directory).filePath("en-" + title + ".png")));
      }
    }
    gui.Generate();
    QVERIFY(!HasCjk(gui.window->codeEdit().toPlainText()));
  }

  // Each picture the function-select page offers is drawn from its English-labelled
  // drawing, which has no Chinese character, the same size as the Chinese one.
  void thePicturesAreLabelledInEnglish() {
    GuiDriver gui;
    const QString directory = qEnvironmentVariable("MEGAINIT_SCREENSHOTS");
    const struct {
      int radio;
      int picture;
    } kRadios[] = {{1084, 152}, {1085, 161}, {1086, 162}, {1087, 174}, {1088, 180}};
    for (const auto& r : kRadios) {
      gui.ClickTabAt(0);
      gui.Click(gui.Page(PageId::kFunction, r.radio));
      PinPictureView& view = gui.window->pinView();
      QCOMPARE(view.ShownPicture(), r.picture);
      const QString english = PinPictureView::ResourceOf(r.picture);
      const QString chinese = PinPictureView::ResourceOf(r.picture, Language::kChinese);
      QVERIFY(english != chinese);
      for (const QString& resource : {english, chinese}) {
        QFile file(resource);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resource));
        QCOMPARE(HasCjk(QString::fromUtf8(file.readAll())), resource == chinese);
        QCOMPARE(QSvgRenderer(resource).defaultSize(), PinPictureView::NaturalSizeOf(r.picture));
      }
      // What the page shows is the English drawing at the page's size.
      const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
      auto drawn = [&](const QString& resource) {
        QImage image(shown.size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(shown.devicePixelRatio());
        image.fill(Qt::white);
        QSvgRenderer renderer(resource);
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(view.size())));
        return image;
      };
      QVERIFY2(shown == drawn(english), qPrintable(english));
      QVERIFY(shown != drawn(chinese));
      QVERIFY2(ChineseTexts(*gui.window).isEmpty(),
               qPrintable(ChineseTexts(*gui.window).join(" | ")));
      if (!directory.isEmpty()) {
        QVERIFY(QDir().mkpath(directory));
        const QString name = QFileInfo(chinese).baseName();
        QVERIFY(gui.window->grab().save(QDir(directory).filePath("en-" + name + ".png")));
      }
    }
  }

  // The window's message boxes speak English, whole on the screen: a letter in a number
  // edit, a file that is no settings file, one loaded in part.
  void messageBoxesAreEnglish() {
    GuiDriver gui;
    QList<QSize> sizes;
    QStringList chinese;
    auto answer = [&] {
      gui.answerer.Then([&](QWidget* w) {
        chinese << ChineseTexts(*w);
        sizes << w->size();
        qobject_cast<QMessageBox*>(w)->accept();
      });
    };
    gui.Tick(1029);
    gui.ClickTab("Timer0");
    auto* time = gui.Page<QLineEdit>(PageId::kTimer0, 1049);
    time->setFocus();
    time->end(false);
    answer();
    QTest::keyClick(time, Qt::Key_X);
    QVERIFY(gui.answerer.Idle());
    const struct {
      const char* name;
      QByteArray bytes;
    } kFiles[] = {{"picture.avr", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
                  {"part.avr", "[param]\r\nxtal=16.0000\r\ndevice=M16\r\n"}};
    for (const auto& f : kFiles) {
      const QString path = gui.config.filePath(f.name);
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(f.bytes);
      file.close();
      answer();
      gui.window->OpenSettingsFile(path.toStdString());
      QVERIFY(gui.answerer.Idle());
    }
    QCOMPARE(gui.answerer.messages().size(), size_t{3});
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(" | ")));
    for (const auto& m : gui.answerer.messages()) {
      QVERIFY2(!HasCjk(m.caption + m.text), qPrintable(m.caption + ": " + m.text));
    }
    const QSize screen = gui.window->screen()->availableGeometry().size();
    for (const QSize& size : sizes) {
      QVERIFY(size.width() <= screen.width() && size.height() <= screen.height());
    }
    QCOMPARE(gui.answerer.unexpected(), 0);
  }

  // The language picked in the bottom strip's menu is kept in the user's settings and
  // applies at the next start, as the box says; the window keeps its language till then.
  void aLanguageChosenInTheWindowAppliesAtTheNextStart() {
    const struct {
      Language from;
      const char* pick;
      Language to;
      QString said;
      QStringList tabsAfter;
    } kCases[] = {
        {Language::kChinese,
         "language-en",
         Language::kEnglish,
         "界面语言将在下次启动时改为所选语言。",
         {"Functions", "Code"}},
        {Language::kEnglish,
         "language-zh",
         Language::kChinese,
         "The interface changes to the chosen language at the next start.",
         {"功能选择", "代码浏览"}},
    };
    for (const auto& c : kCases) {
      const LanguageScope scope(c.from);
      GuiDriver gui;
      const QStringList tabs = gui.Tabs();
      auto* pick = gui.window->generateButton().parentWidget()->findChild<QAction*>(c.pick);
      QVERIFY(pick != nullptr);
      gui.answerer.ThenPress(QMessageBox::Ok);
      pick->trigger();
      QVERIFY(gui.answerer.Idle());
      QCOMPARE(gui.answerer.messages().size(), size_t{1});
      QCOMPARE(gui.answerer.messages()[0].text, c.said);
      QCOMPARE(gui.Tabs(), tabs);
      const std::optional<Language> kept = LanguageChoice(gui.ConfigDirectory()).Load();
      QCOMPARE(kept, std::optional<Language>(c.to));
      // The next start, as the program makes it: no --lang, the system's language the other.
      gui.window.reset();
      SetLanguage(WindowLanguage(std::nullopt, kept, c.from));
      gui.window = std::make_unique<MainWindow>(gui.ConfigDirectory());
      gui.window->show();
      QCOMPARE(gui.Tabs(), c.tabsAfter);
    }
  }

  // Qt's own texts follow the interface's language: Chinese from qtbase's translation
  // where it is installed, Qt's English otherwise.
  void qtsOwnTextsFollowTheLanguage() {
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    {
      LanguageScope chinese(Language::kChinese);
      SetUpInterface(app);
      const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
      if (cancel == QString("Cancel"))
        QWARN("qtbase has no Chinese translation installed");
      else
        QCOMPARE(cancel, QString("取消"));
    }
    SetUpInterface(app);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    QCOMPARE(InterfaceLocale().language(), QLocale::English);
  }

  // Each Chinese caption of a form has its English text.
  void everyFormCaptionHasItsEnglishText() {
    const QDir forms(QStringLiteral(MEGAINIT_TEST_DATA "/../../gui/pages"));
    const QStringList names = forms.entryList({"*.ui"});
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
      QFile file(forms.filePath(name));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QXmlStreamReader xml(&file);
      while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("string")) {
          const QString text = xml.readElementText();
          if (HasCjk(text)) {
            QVERIFY2(texts::Has(kFormsEnglish, text.toUtf8().toStdString()),
                     qPrintable(name + ": \"" + text + "\" has no English text"));
          }
        }
        if (xml.hasError()) QFAIL(qPrintable(name + ": " + xml.errorString()));
      }
    }
  }
};

QTEST_MAIN(EnglishWindowTest)
#include "EnglishWindowTest.moc"
