// The whole window driven as a user drives it, on the offscreen platform.
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <sstream>

#include "app/SettingsFile.h"
#include "cli/Cli.h"
#include "core/Encoding.h"
#include "gui/CodeEdit.h"
#include "gui/DialogUnits.h"
#include "gui/FindingsPanel.h"
#include "gui/HoverButton.h"
#include "gui/InterfaceSetup.h"
#include "gui/PathDialogHost.h"
#include "gui/PathFileDialog.h"
#include "gui/PinPictureView.h"
#include "settings/RecentFileList.h"
#include "tests/GuiDriver.h"

namespace megainit::gui::test {
namespace {

constexpr int kTimeEdit = 1049;

std::string RunCli(std::vector<std::string> args) {
  args.insert(args.begin(), "megainit-cli");
  std::istringstream in;
  std::ostringstream out, err;
  const int status = cli::Run(args, in, out, err);
  if (status != 0) qWarning("megainit-cli: %s", err.str().c_str());
  return out.str();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The code view's text as the user copies it.
QByteArray CopiedCode(CodeEdit& code) {
  code.setFocus();
  QTest::keyClick(&code, Qt::Key_A, Qt::ControlModifier);
  code.copy();
  return QApplication::clipboard()->text().toUtf8();
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpInterface(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  void startsWithTwoTabsAndTheStartUpLists() {
    GuiDriver gui;
    QVERIFY(gui.exposed);
    QCOMPARE(gui.Tabs(), QStringList({"功能选择", "代码浏览"}));
    QCOMPARE(gui.CurrentTab(), QString("功能选择"));
    QCOMPARE(gui.MainList(MainDialog::kCompilerList)->currentText(), QString("GCC"));
    QCOMPARE(gui.MainList(MainDialog::kDeviceList)->currentText(), QString("M32"));
    QCOMPARE(gui.MainList(MainDialog::kCrystalList)->currentText(), QString("8.0000"));
    QCOMPARE(gui.MainList(MainDialog::kSaveLoadList)->currentText(), QString("请选择功能....."));
    QCOMPARE(gui.MainList(MainDialog::kCrystalList)->count(), 19);
    // The program's own icon, rendered from its SVG.
    QImage drawn(64, 64, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    QSvgRenderer(QStringLiteral(MEGAINIT_TEST_DATA "/../../gui/resources/icons/megainit.svg"))
        .render(&painter, QRectF(0, 0, 64, 64));
    painter.end();
    const QImage icon = gui.window->windowIcon().pixmap(QSize(64, 64), 1.0).toImage();
    QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
    // Chinese text in a font that has it (SimSun, or the CJK font installed instead).
    for (const QFont& font : {gui.window->font(), gui.window->codeEdit().font()}) {
      const QFontInfo shown(font);
      QVERIFY2(QStringList({"SimSun", "WenQuanYi Micro Hei", "WenQuanYi Micro Hei Mono"})
                   .contains(shown.family()),
               qPrintable(shown.family()));
      QVERIFY(QFontMetrics(font).inFont(QChar(0x529F)));  // 功
    }
    // The window is never smaller than its dialog-unit size, 389 x 290.
    const QSize least = DialogUnits(gui.window->font()).Size(389, 290);
    QVERIFY(gui.window->width() >= least.width());
    QVERIFY(gui.window->height() >= least.height());
  }

  // A widget named like a control that its page lacks is a slip in the layout.
  void everyLayoutWidgetOfABuiltPageIsBound() {
    GuiDriver gui;
    for (const PageRow& r : kPageTable) {
      PageView* view = gui.window->ViewOf(r.id);
      if (view == nullptr) continue;
      QStringList stray;
      for (QWidget* w : view->binder().UnboundWidgets()) stray << w->objectName();
      QVERIFY2(stray.isEmpty(), qPrintable(QString::fromUtf8(r.title) + ": " + stray.join(' ')));
    }
  }

  void tickedPagesGetTabsInOrderAndDoubleClicksCloseThem() {
    GuiDriver gui;
    gui.Tick(1029);  // Timer0
    QCOMPARE(gui.Tabs(), QStringList({"功能选择", "Timer0", "代码浏览"}));
    QCOMPARE(gui.CurrentTab(), QString("Timer0"));
    QVERIFY(gui.window->tabs().DisplayedView() == gui.window->ViewOf(PageId::kTimer0));
    gui.Tick(1006);  // ADC
    gui.Tick(1029);  // Timer0 cleared ...
    QCOMPARE(gui.Tabs(), QStringList({"功能选择", "ADC", "代码浏览"}));
    QCOMPARE(gui.CurrentTab(), QString("功能选择"));
    gui.Tick(1029);  // ... and ticked again: behind ADC
    QCOMPARE(gui.Tabs(), QStringList({"功能选择", "ADC", "Timer0", "代码浏览"}));

    // The keyboard does not move the selection of the strip.
    gui.bar().setFocus();
    QTest::keyClick(&gui.bar(), Qt::Key_Left);
    QCOMPARE(gui.CurrentTab(), QString("Timer0"));

    gui.DoubleClickTab("ADC");
    QCOMPARE(gui.Tabs(), QStringList({"功能选择", "Timer0", "代码浏览"}));
    QCOMPARE(gui.CurrentTab(), QString("功能选择"));
    QVERIFY(!gui.Page<QCheckBox>(PageId::kFunction, 1006)->isChecked());
    gui.DoubleClickTab("功能选择");
    gui.DoubleClickTab("代码浏览");
    QCOMPARE(gui.Tabs(), QStringList({"功能选择", "Timer0", "代码浏览"}));
  }

  // The window's source is the command line's for the same configuration, byte for
  // byte, also as the user copies it from the code view.
  void generatedSourceIsTheCommandLines_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("crystal");
    QTest::addColumn<QString>("dialect");
    QTest::newRow("M16 11.0592 GCC") << "M16"
                                     << "11.0592"
                                     << "GCC";
    QTest::newRow("M8 16.0000 ICC") << "M8"
                                    << "16.0000"
                                    << "ICC";
    QTest::newRow("M32 1.0000 GCC") << "M32"
                                    << "1.0000"
                                    << "GCC";
  }
  void generatedSourceIsTheCommandLines() {
    QFETCH(QString, device);
    QFETCH(QString, crystal);
    QFETCH(QString, dialect);
    GuiDriver gui;
    gui.Pick(gui.MainList(MainDialog::kDeviceList), device);
    gui.Pick(gui.MainList(MainDialog::kCrystalList), crystal);
    gui.Pick(gui.MainList(MainDialog::kCompilerList), dialect);
    for (int box : {1030, 1029, 1009, 1041}) gui.Tick(box);  // PORT, Timer0, 外中断, Timer2
    gui.Generate();
    QCOMPARE(gui.CurrentTab(), QString("代码浏览"));
    const std::string expected = RunCli(
        {"generate", "--device", device.toStdString(), "--xtal", crystal.toStdString(), "--dialect",
         dialect.toLower().toStdString(), "--use", "PORT,Timer0,外中断,Timer2"});
    QVERIFY(!expected.empty());
    QCOMPARE(gui.model().code().CodeText(), expected);
    // The view starts at the first line.
    QCOMPARE(gui.window->codeEdit().verticalScrollBar()->value(), 0);
    QCOMPARE(CopiedCode(gui.window->codeEdit()), QByteArray::fromStdString(expected));
  }

  // Choices made on the pages reach the source as the command line makes it from the
  // settings file the window saved.
  void pageChoicesReachTheSourceAsFromTheSavedFile() {
    GuiDriver gui;
    gui.Tick(1030);                            // PORT
    gui.Click(gui.Page(PageId::kPort, 1025));  // DDRB bit 7
    gui.Click(gui.Page(PageId::kPort, 1072));  // PORTD bit 0
    gui.Tick(1009);
    gui.Pick(gui.Page<QComboBox>(PageId::kExtInt, 1001), "上升沿触发中断");
    gui.Tick(1029);
    gui.Pick(gui.Page<QComboBox>(PageId::kTimer0, 1009), "64");
    auto* time = gui.Page<QLineEdit>(PageId::kTimer0, kTimeEdit);
    time->setFocus();
    time->selectAll();
    QTest::keyClicks(time, "1000");
    gui.Generate();
    const std::string shown = gui.model().code().CodeText();
    QVERIFY(shown.find("DDRB  = 0x80;") != std::string::npos);
    QVERIFY(shown.find("PORTD = 0x01;") != std::string::npos);

    const QString file = gui.config.filePath("choices.avr");
    gui.answerer.Then([&](QWidget* w) { GuiDriver::TypeIntoFileDialog(w, file); });
    gui.ChooseSaveLoad(true);
    QVERIFY(gui.answerer.Idle());
    QCOMPARE(RunCli({"generate", file.toStdString()}), shown);
  }

  // The committed file with every page in use, loaded through the dialog: the window
  // makes the committed sources, byte for byte, in both dialects.
  void everyPageFromTheLoadDialogMakesTheCommittedSources() {
    GuiDriver gui;
    const QString fixture = QStringLiteral(MEGAINIT_TEST_DATA "/settings/every-page-m32.avr");
    gui.answerer.Then([&](QWidget* w) { GuiDriver::TypeIntoFileDialog(w, fixture); });
    gui.ChooseSaveLoad(false);
    QVERIFY(gui.answerer.Idle());
    QCOMPARE(gui.answerer.messages().size(), size_t{0});
    QCOMPARE(gui.Tabs().size(), 13);  // every peripheral page between the two fixed tabs
    QCOMPARE(gui.Tabs().front(), QString("功能选择"));
    QCOMPARE(gui.Tabs().back(), QString("代码浏览"));
    for (const char* dialect : {"GCC", "ICC"}) {
      gui.Pick(gui.MainList(MainDialog::kCompilerList), dialect);
      gui.Generate();
      const QByteArray expected =
          ReadFile(QStringLiteral(MEGAINIT_TEST_DATA "/expected/every-page-m32-") +
                   QString(dialect).toLower() + ".c");
      QVERIFY(!expected.isEmpty());
      QCOMPARE(QByteArray::fromStdString(gui.model().code().CodeText()), expected);
      QCOMPARE(CopiedCode(gui.window->codeEdit()), expected);
    }
  }

  void portQuestionAnsweredBothWays() {
    GuiDriver gui;
    gui.answerer.ThenPress(QMessageBox::No);
    gui.Generate();
    QCOMPARE(gui.answerer.messages().size(), size_t{1});
    QCOMPARE(gui.answerer.messages()[0].text,
             QString("你没有设置端口输入\\输出特性,是否要要现在设置"));
    QCOMPARE(gui.answerer.messages()[0].caption, QString("警告"));
    QCOMPARE(gui.Tabs(), QStringList({"功能选择", "代码浏览"}));
    QVERIFY(!gui.Page<QCheckBox>(PageId::kFunction, 1030)->isChecked());

    gui.answerer.ThenPress(QMessageBox::Yes);
    gui.Generate();
    QCOMPARE(gui.Tabs(), QStringList({"功能选择", "PORT", "代码浏览"}));
    QCOMPARE(gui.CurrentTab(), QString("PORT"));
    QVERIFY(gui.Page<QCheckBox>(PageId::kFunction, 1030)->isChecked());
    QCOMPARE(gui.model().code().CodeText(), std::string());
    QCOMPARE(gui.answerer.unexpected(), 0);
  }

  // Save with a name typed without ".avr", change the configuration, load it back by a
  // double-click on the recent-files list.
  void saveAndLoadThroughTheFileDialog() {
    GuiDriver gui;
    gui.Tick(1030);
    gui.Tick(1041);  // Timer2
    const QString typed = gui.config.filePath("project");
    gui.answerer.Then([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
      QCOMPARE(dialog->nameFilters(), QStringList({"墨禾设置文件 (*.avr)"}));
      QVERIFY(dialog->findChild<QLabel*>("c-1") != nullptr);
      QCOMPARE(dialog->findChild<QLabel*>("c-1")->text(),
               QString("墨禾友情提示: (^_^)  可以双击下面选项快速打开文件"));
      GuiDriver::TypeIntoFileDialog(w, typed);
    });
    gui.ChooseSaveLoad(true);
    QVERIFY(gui.answerer.Idle());
    QVERIFY(QFile::exists(typed + ".avr"));
    QCOMPARE(gui.MainList(MainDialog::kSaveLoadList)->currentIndex(), 0);
    QVERIFY(gui.window->windowTitle().contains("project.avr"));

    gui.Tick(1041);  // Timer2 cleared
    gui.Tick(1029);  // Timer0 ticked
    QCOMPARE(gui.Tabs(), QStringList({"功能选择", "PORT", "Timer0", "代码浏览"}));
    gui.answerer.Then([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
      auto* list = dialog->findChild<QListWidget*>("c1076");
      QVERIFY(list != nullptr);
      QCOMPARE(list->count(), 1);
      QCOMPARE(list->item(0)->text(), QDir::toNativeSeparators(typed + ".avr"));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(0)).center());
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                         list->visualItemRect(list->item(0)).center());
    });
    gui.ChooseSaveLoad(false);
    QVERIFY(gui.answerer.Idle());
    QCOMPARE(gui.Tabs(), QStringList({"功能选择", "PORT", "Timer2", "代码浏览"}));
    QCOMPARE(gui.CurrentTab(), QString("功能选择"));
    QCOMPARE(gui.answerer.unexpected(), 0);
    const auto recent =
        RecentFileList(gui.ConfigDirectory() / RecentFileList::kFileName).LoadRecentList();
    QCOMPARE(recent.size(), size_t{1});
  }

  // Saving takes a number still being typed as it reads, and the window then shows what
  // the file holds: a load of it shows the same.
  void savingShowsTheNumbersSaved() {
    GuiDriver gui;
    gui.Tick(1029);  // Timer0
    gui.Tick(1010);  // 串口通信
    gui.Pick(gui.Page<QComboBox>(PageId::kTimer0, 1009), "8");
    auto* time = gui.Page<QLineEdit>(PageId::kTimer0, kTimeEdit);
    time->setFocus();
    time->selectAll();
    QTest::keyClicks(time, "12.");
    auto* baud = gui.Page<QComboBox>(PageId::kUsart, 1011);
    baud->lineEdit()->setFocus();
    baud->lineEdit()->selectAll();
    QTest::keyClicks(baud->lineEdit(), "9600.5");
    QCOMPARE(time->text(), QString("12."));
    const QString file = gui.config.filePath("typed.avr");
    gui.answerer.Then([&](QWidget* w) { GuiDriver::TypeIntoFileDialog(w, file); });
    gui.ChooseSaveLoad(true);
    QVERIFY(gui.answerer.Idle());
    QCOMPARE(time->text(), QString("12"));
    QCOMPARE(baud->currentText(), QString("9600"));
    QCOMPARE(baud->currentIndex(), 6);  // the item "9600"
    QCOMPARE(gui.answerer.unexpected(), 0);
  }

  // A name typed without ".avr" saves to another file than the one the dialog asked
  // about: replacing that one is asked too, and No keeps it and the dialog open.
  void replacingTheFileANameWithoutExtensionSavesToIsAsked() {
    GuiDriver gui;
    const QString kept = gui.config.filePath("D.avr");
    WriteFile(kept, "[param]\r\nxtal=1.0000\r\n");
    for (const bool replace : {false, true}) {
      gui.answerer.Then([&](QWidget* w) {
        GuiDriver::TypeIntoFileDialog(w, gui.config.filePath("D"));
        // Still open after a No: the user cancels then.
        if (!replace) {
          QVERIFY(w->isVisible());
          qobject_cast<QDialog*>(w)->reject();
        }
      });
      gui.answerer.ThenPress(replace ? QMessageBox::Yes : QMessageBox::No);
      gui.ChooseSaveLoad(true);
      QVERIFY(gui.answerer.Idle());
      QVERIFY(!gui.answerer.messages().empty());
      QVERIFY(gui.answerer.messages().back().text.contains("D.avr"));
      QCOMPARE(ReadFile(kept).contains("device=M32"), replace);
    }
    QCOMPARE(gui.answerer.unexpected(), 0);
  }

  // Typing key by key into Timer0's time edit keeps every key where it was typed; an
  // absurd time's result line says "超出范围" and the window keeps its size.
  void typingIntoATimeEditKeepsTheText() {
    GuiDriver gui;
    gui.Tick(1029);
    gui.ClickTab("Timer0");
    gui.Pick(gui.Page<QComboBox>(PageId::kTimer0, 1009), "8");
    gui.Pick(gui.Page<QComboBox>(PageId::kTimer0, 1010), "ms");
    const QSize size = gui.window->size();
    auto* edit = gui.Page<QLineEdit>(PageId::kTimer0, 1049);
    auto* result = gui.Page<QLabel>(PageId::kTimer0, 1050);
    for (const QString typed : {"0.000015", "2.5e3", "12.", "1234567890123456"}) {
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      QTest::keyClicks(edit, typed);
      QCOMPARE(edit->text(), typed);
    }
    QCOMPARE(result->text(), QString("超出范围"));
    QCOMPARE(gui.window->size(), size);
    const QString directory = qEnvironmentVariable("MEGAINIT_SCREENSHOTS");
    if (!directory.isEmpty()) {
      QVERIFY(gui.window->grab().save(QDir(directory).filePath("Timer0-typed.png")));
    }
  }

  // A picture renamed .avr, from the load list or named at start-up, is no settings file:
  // the box says so in Chinese, and the title and the configuration stay as they were.
  void aFileThatIsNoSettingsFileChangesNothing() {
    GuiDriver gui;
    const QString picture = gui.config.filePath("picture.avr");
    WriteFile(picture, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString title = gui.window->windowTitle();
    for (const bool atStartUp : {false, true}) {
      if (atStartUp) {
        gui.answerer.ThenPress(QMessageBox::Ok);
        gui.window->OpenSettingsFile(picture.toStdString());
      } else {
        gui.answerer.Then([&](QWidget* w) { GuiDriver::TypeIntoFileDialog(w, picture); });
        gui.answerer.ThenPress(QMessageBox::Ok);
        gui.ChooseSaveLoad(false);
      }
      QVERIFY(gui.answerer.Idle());
      QVERIFY(!gui.answerer.messages().empty());
      const QString told = gui.answerer.messages().back().text;
      QVERIFY2(told.contains("这个文件不是设置文件") && told.contains("不是文本文件"),
               qPrintable(told));
      QCOMPARE(gui.window->windowTitle(), title);
      QCOMPARE(gui.MainList(MainDialog::kCrystalList)->currentText(), QString("8.0000"));
    }
    QCOMPARE(gui.answerer.unexpected(), 0);
  }

  // `megainit FILE.avr`: the window opens the file as the load list does.
  void aFileNamedAtStartUpIsLoaded() {
    GuiDriver gui;
    const QString file = gui.config.filePath("start.avr");
    WriteFile(file, "[param]\r\nxtal=16.0000\r\ndevice=M16\r\n");
    gui.answerer.ThenPress(QMessageBox::Ok);  // loaded in part: no "make"
    gui.window->OpenSettingsFile(file.toStdString());
    QVERIFY(gui.answerer.Idle());
    QCOMPARE(gui.window->windowTitle().endsWith("start.avr"), true);
    QCOMPARE(gui.MainList(MainDialog::kCrystalList)->currentText(), QString("16.0000"));
    QCOMPARE(gui.MainList(MainDialog::kDeviceList)->currentText(), QString("M16"));
    QVERIFY(ReadFile(gui.config.filePath("path.ini")).contains("0=" + file.toUtf8()));
  }

  // A save that cannot be written and a load of a damaged file are told, in a message
  // box with the reason; the title names the file only once something of it was loaded.
  void failedSaveAndLoadAreTold() {
    GuiDriver gui;
    WriteFile(gui.config.filePath("damaged.avr"), "[param]\r\nxtal=16.0000\r\nmake=00\r\n");
    const struct {
      bool save;
      const char* file;
      const char* caption;
      const char* reason;
    } cases[] = {{true, "no-such-directory/x.avr", "保存设置", "x.avr"},
                 {false, "damaged.avr", "加载设置", "(make)缺失或已损坏"}};
    for (const auto& c : cases) {
      const QString path = gui.config.filePath(c.file);
      gui.answerer.Then([&](QWidget* w) { GuiDriver::TypeIntoFileDialog(w, path); });
      gui.answerer.ThenPress(QMessageBox::Ok);
      gui.ChooseSaveLoad(c.save);
      QVERIFY(gui.answerer.Idle());
      QVERIFY(!gui.answerer.messages().empty());
      QCOMPARE(gui.answerer.messages().back().caption, QString(c.caption));
      QVERIFY2(gui.answerer.messages().back().text.contains(c.reason),
               qPrintable(gui.answerer.messages().back().text));
      QCOMPARE(gui.window->windowTitle().endsWith(c.file), !c.save);
    }
    QCOMPARE(gui.answerer.messages().size(), size_t{2});
    // The damaged file's crystal came before its "make" and was applied.
    QCOMPARE(gui.MainList(MainDialog::kCrystalList)->currentText(), QString("16.0000"));
  }

  // The code view is built when first shown: at its first paint a scroll bar shows
  // exactly when the source does not fit (no stale ones from a size it had while
  // hidden), for a short source and a long one.
  void theCodeViewScrollsOnlyWhatDoesNotFit_data() {
    QTest::addColumn<QList<int>>("ticks");
    QTest::newRow("PORT") << QList<int>{1030};
    QTest::newRow("PORT, Timer0, 外中断, Timer2") << QList<int>{1030, 1029, 1009, 1041};
  }
  void theCodeViewScrollsOnlyWhatDoesNotFit() {
    QFETCH(QList<int>, ticks);
    GuiDriver gui;
    // A later start, which builds only the page it shows.
    gui.window = std::make_unique<MainWindow>(gui.ConfigDirectory());
    gui.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(gui.window.get()));
    for (int box : ticks) gui.Tick(box);
    QVERIFY(gui.window->tabs().BuiltViewOf(&gui.model().page(PageId::kCode)) == nullptr);
    gui.Generate();
    CodeEdit& code = gui.window->codeEdit();
    // As the page's first paint finds it.
    QApplication::processEvents();
    QVERIFY(code.isVisible());
    const int lines = code.document()->blockCount();
    const bool tall =
        lines * QFontMetrics(code.font()).lineSpacing() > code.viewport()->rect().height();
    QCOMPARE(code.verticalScrollBar()->isVisible(), tall);
    QCOMPARE(code.verticalScrollBar()->maximum() > 0, tall);
    QCOMPARE(code.horizontalScrollBar()->isVisible(), code.horizontalScrollBar()->maximum() > 0);
  }

  void ctrlASelectsTheCodeOnlyWhileItHasTheFocus() {
    GuiDriver gui;
    gui.Tick(1030);
    gui.Generate();
    CodeEdit& code = gui.window->codeEdit();
    QComboBox* device = gui.MainList(MainDialog::kDeviceList);
    device->setFocus();
    QTest::keyClick(device, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!code.textCursor().hasSelection());
    code.setFocus();
    QTest::keyClick(&code, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(code.textCursor().selectedText().size(), code.document()->characterCount() - 1);
    // Read-only: typing changes nothing.
    QTest::keyClicks(&code, "xyz");
    QCOMPARE(code.toPlainText().replace('\n', "\r\n").toStdString(), gui.model().code().CodeText());
  }

  void codeViewMenuCopiesAndSavesInEitherEncoding() {
    GuiDriver gui;
    gui.Tick(1030);
    gui.Generate();
    CodeEdit& code = gui.window->codeEdit();
    std::unique_ptr<QMenu> menu(code.CreateCodeMenu());
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    QCOMPARE(texts, QStringList({"复制", "保存为..."}));
    QVERIFY(!menu->actions()[0]->isEnabled());  // nothing selected yet

    const std::string source = gui.model().code().CodeText();
    std::string gbk;
    QVERIFY(Utf8ToGbk(source, gbk));
    struct Case {
      CodeEdit::Encoding encoding;
      std::string bytes;
    } cases[] = {{CodeEdit::Encoding::kUtf8, source}, {CodeEdit::Encoding::kGbk, gbk}};
    for (const Case& c : cases) {
      const QString path = gui.config.filePath("init.c");
      QString error;
      QVERIFY(code.SaveSource(path, c.encoding, &error));
      QCOMPARE(ReadFile(path), QByteArray::fromStdString(c.bytes));
    }
    QString error;
    QVERIFY(
        !code.SaveSource(gui.config.filePath("missing/init.c"), CodeEdit::Encoding::kUtf8, &error));
    QVERIFY(error.contains("init.c"));
  }

  // "保存为..." writes as settings files are written: another hard link of the file sees
  // the new text, a read-only file is left as it is.
  void codeViewSavesThroughTheSettingsWriter() {
    GuiDriver gui;
    gui.Tick(1030);
    gui.Generate();
    CodeEdit& code = gui.window->codeEdit();
    const QByteArray source = QByteArray::fromStdString(gui.model().code().CodeText());
    const QString linked = gui.config.filePath("init.c");
    const QString other = gui.config.filePath("copy.c");
    WriteFile(linked, "old");
    QCOMPARE(::link(QFile::encodeName(linked).constData(), QFile::encodeName(other).constData()),
             0);
    QString error;
    QVERIFY2(code.SaveSource(linked, CodeEdit::Encoding::kUtf8, &error), qPrintable(error));
    QCOMPARE(ReadFile(other), source);

    const QString readOnly = gui.config.filePath("kept.c");
    WriteFile(readOnly, "kept");
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    QVERIFY(!code.SaveSource(readOnly, CodeEdit::Encoding::kUtf8, &error));
    QVERIFY2(error.contains("read-only"), qPrintable(error));
    QCOMPARE(ReadFile(readOnly), QByteArray("kept"));
  }

  // The baud rate is a list the user also types into.
  void theBaudRateIsPickedOrTyped() {
    GuiDriver gui;
    gui.Tick(1010);  // 串口通信
    auto* baud = gui.Page<QComboBox>(PageId::kUsart, 1011);
    QVERIFY(baud->isEditable());
    Page& usart = gui.model().page(PageId::kUsart);
    const std::string before = usart.Text(1094);
    baud->lineEdit()->setFocus();
    baud->lineEdit()->selectAll();
    QTest::keyClicks(baud->lineEdit(), "26092");
    QCOMPARE(usart.Text(1011), std::string("26092"));
    QVERIFY(usart.Text(1094) != before);
    QCOMPARE(gui.Page<QLabel>(PageId::kUsart, 1094)->text(), ToDisplay(usart.Text(1094)));
    QTest::keyClick(baud->lineEdit(), Qt::Key_Return);  // adds no item
    QCOMPARE(baud->count(), static_cast<int>(usart.Get(1011).items.size()));
    gui.Pick(baud, "9600");
    QCOMPARE(usart.Text(1011), std::string("9600"));
    QCOMPARE(baud->currentText(), QString("9600"));
  }

  // One action, one complaint: a time that is not a number.
  void aNonNumberTimeIsComplainedAboutOnce() {
    GuiDriver gui;
    gui.Tick(1029);
    gui.Pick(gui.Page<QComboBox>(PageId::kTimer0, 1009), "8");
    auto* time = gui.Page<QLineEdit>(PageId::kTimer0, kTimeEdit);
    time->setFocus();
    time->end(false);
    gui.answerer.ThenPress(QMessageBox::Ok);
    QTest::keyClick(time, Qt::Key_X);
    QVERIFY(gui.answerer.Idle());
    QCOMPARE(gui.answerer.messages().size(), size_t{1});
    QCOMPARE(gui.answerer.messages()[0].text, QString("请输入一个数字。"));
    QCOMPARE(gui.answerer.unexpected(), 0);
  }

  void pinPictureFollowsTheRadioButtons() {
    GuiDriver gui;
    gui.Click(gui.Page(PageId::kFunction, 1088));  // M8引脚图
    QCOMPARE(gui.CurrentTab(), QString("引脚图"));
    QCOMPARE(gui.window->pinView().ShownPicture(), 180);
    QVERIFY(gui.Page<QRadioButton>(PageId::kFunction, 1088)->isChecked());
    // Drawn over the whole page: the picture's pale yellow reaches the corners.
    const QImage shot = gui.window->pinView().grab().toImage();
    QCOMPARE(shot.pixelColor(2, 2), QColor(0xff, 0xfb, 0xd8));
    QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(0xff, 0xfb, 0xd8));
    gui.ClickTabAt(0);
    gui.Click(gui.Page(PageId::kFunction, 1084));  // M32引脚图
    QCOMPARE(gui.window->pinView().ShownPicture(), 152);
    gui.DoubleClickTab("引脚图");
    QCOMPARE(gui.Tabs(), QStringList({"功能选择", "代码浏览"}));
    for (int id = 1084; id <= 1093; ++id) {
      QVERIFY(!gui.Page<QRadioButton>(PageId::kFunction, id)->isChecked());
    }
  }

  // Esc closes from the main window's own controls only; the close writes the last
  // configuration and puts it first in the recent-files list.
  void escapeClosesFromTheMainControlsOnly() {
    GuiDriver gui;
    QSignalSpy closed(gui.window.get(), &MainWindow::Closed);
    gui.Tick(1029);
    auto* time = gui.Page<QLineEdit>(PageId::kTimer0, kTimeEdit);
    time->setFocus();
    QTest::keyClick(time, Qt::Key_Escape);
    QTest::keyClick(time, Qt::Key_Return);
    QTest::keyClick(&gui.window->codeEdit(), Qt::Key_Escape);
    QVERIFY(gui.window->isVisible());
    QComboBox* device = gui.MainList(MainDialog::kDeviceList);
    device->setFocus();
    QTest::keyClick(device, Qt::Key_Return);
    QVERIFY(gui.window->isVisible());
    QCOMPARE(closed.count(), 0);
    QTest::keyClick(device, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!gui.window->isVisible());
    const std::filesystem::path last = gui.ConfigDirectory() / kLastConfigFileName;
    QVERIFY(std::filesystem::exists(last));
    const auto recent =
        RecentFileList(gui.ConfigDirectory() / RecentFileList::kFileName).LoadRecentList();
    QCOMPARE(recent.size(), size_t{1});
    QCOMPARE(recent[0], last.string());
  }

  // With MEGAINIT_SCREENSHOTS naming a directory: the window at its default size with
  // each tab selected (every page in use, from the committed file), the code view after
  // generating every page, the file dialog, and each of the five pictures.
  void screenshots() {
    const QString directory = qEnvironmentVariable("MEGAINIT_SCREENSHOTS");
    if (directory.isEmpty()) QSKIP("MEGAINIT_SCREENSHOTS is not set");
    QVERIFY(QDir().mkpath(directory));
    auto save = [&](QWidget& w, const QString& name) {
      QVERIFY(w.grab().save(QDir(directory).filePath(name + ".png")));
    };
    GuiDriver gui;
    // The pointer off the buttons, so they show their normal look.
    QTest::mouseMove(gui.window.get(), QPoint(2, gui.window->height() - 2));
    // Every page in use and set up: the committed file that uses them all.
    const QString fixture = QStringLiteral(MEGAINIT_TEST_DATA "/settings/every-page-m32.avr");
    gui.answerer.Then([&](QWidget* w) { GuiDriver::TypeIntoFileDialog(w, fixture); });
    gui.ChooseSaveLoad(false);
    QVERIFY(gui.answerer.Idle());
    gui.ClickTabAt(0);
    gui.Click(gui.Page(PageId::kFunction, 1084));
    for (const QString& title : gui.Tabs()) {
      if (title == "代码浏览") continue;
      gui.ClickTab(title);
      save(*gui.window, title);
    }
    // The live pinout of that configuration, on the ATmega32 and on the ATmega8.
    QTest::mouseClick(gui.window->findings().pinoutButton(), Qt::LeftButton);
    save(*gui.window, "pins-in-use");
    gui.Pick(gui.MainList(MainDialog::kDeviceList), "M8");
    save(*gui.window, "pins-in-use-M8");
    gui.Pick(gui.MainList(MainDialog::kDeviceList), "M32");
    // The timers' longest texts: a CTC range and a Timer1 PWM mode description.
    gui.ClickTab("Timer0");
    gui.Pick(gui.Page<QComboBox>(PageId::kTimer0, 1001), "比较匹配(CTC)");
    gui.Pick(gui.Page<QComboBox>(PageId::kTimer0, 1009), "8");
    save(*gui.window, "Timer0-CTC");
    gui.ClickTab("Timer1");
    gui.Pick(gui.Page<QComboBox>(PageId::kTimer1, 1001), "快速PWM            (TOP=ICR1)");
    gui.Pick(gui.Page<QComboBox>(PageId::kTimer1, 1004), "8");
    save(*gui.window, "Timer1-PWM");
    const struct {
      int radio;
      const char* name;
    } pictures[] = {{1088, "M8"}, {1085, "Red"}, {1086, "Red_Rec"}, {1087, "other0"}};
    for (const auto& p : pictures) {
      gui.ClickTabAt(0);
      gui.Click(gui.Page(PageId::kFunction, p.radio));
      save(*gui.window, QString("引脚图-%1").arg(p.name));
    }
    gui.Generate();
    save(*gui.window, "代码浏览");
    gui.answerer.Then([&](QWidget* w) {
      save(*w, "加载设置");
      qobject_cast<QDialog*>(w)->reject();
    });
    gui.ChooseSaveLoad(false);
    QVERIFY(gui.answerer.Idle());
    findingsScreenshots(save);
  }

 private:
  // An error, a warning and an info finding, with the marks on their page, in the
  // application's palette and in a dark one.
  template <class Save>
  void findingsScreenshots(const Save& save) {
    const QPalette own = QApplication::palette();
    QPalette dark(QColor(0x3a, 0x3a, 0x3e), QColor(0x2a, 0x2a, 0x2e));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x22));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x66));
    for (const bool isDark : {false, true}) {
      if (isDark) QApplication::setPalette(dark);
      GuiDriver gui;
      QTest::mouseMove(gui.window.get(), QPoint(2, gui.window->height() - 2));
      gui.Tick(1029);  // Timer0
      gui.Tick(1010);  // 串口通信
      gui.ClickTab("串口通信");
      gui.Click(gui.Page(PageId::kUsart, 1025));
      QLineEdit* baud = gui.Page<QComboBox>(PageId::kUsart, 1011)->lineEdit();
      baud->selectAll();
      QTest::keyClicks(baud, "abc");
      gui.ClickTab("Timer0");
      gui.Pick(gui.Page<QComboBox>(PageId::kTimer0, 1009), "1024");
      auto* time = gui.Page<QLineEdit>(PageId::kTimer0, kTimeEdit);
      time->selectAll();
      QTest::keyClicks(time, "3");
      save(*gui.window, isDark ? "findings-dark" : "findings");
      gui.ClickTab("串口通信");
      save(*gui.window, isDark ? "findings-usart-dark" : "findings-usart");
      QTest::mouseClick(gui.window->findings().pinoutButton(), Qt::LeftButton);
      save(*gui.window, isDark ? "findings-pins-dark" : "findings-pins");
    }
    QApplication::setPalette(own);
  }
};

}  // namespace megainit::gui::test

QTEST_MAIN(megainit::gui::test::MainWindowTest)
#include "MainWindowTest.moc"
