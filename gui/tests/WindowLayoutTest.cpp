// The window's size, its fit on small screens, its keys, and the file dialog's texts,
// on the offscreen platform.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTreeView>

#include "gui/HoverButton.h"
#include "gui/InterfaceSetup.h"
#include "gui/PageAreaMemory.h"
#include "tests/GuiDriver.h"

namespace megainit::gui::test {
namespace {

const QString kEveryPage = QStringLiteral(MEGAINIT_TEST_DATA "/settings/every-page-m32.avr");

// Loads the committed file that uses every page and shows the pin diagram too.
void LoadEveryPage(GuiDriver& gui) {
  gui.answerer.Then([](QWidget* w) { GuiDriver::TypeIntoFileDialog(w, kEveryPage); });
  gui.ChooseSaveLoad(false);
  QVERIFY(gui.answerer.Idle());
  gui.ClickTabAt(0);
  gui.Click(gui.Page(PageId::kFunction, 1084));
  QCOMPARE(gui.Tabs().size(), 14);
}

// The rectangle of w in the window's coordinates.
QRect InWindow(const QWidget& w, const QWidget& window) {
  return QRect(w.mapTo(&window, QPoint(0, 0)), w.size());
}

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpInterface(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  // The first start measures every page; a later one in the same setup builds only the
  // page it shows, comes up at the same size, and builds each page when it is first
  // shown, whole in the page area. A kept size from another setup, or a damaged one, is
  // measured again.
  void aLaterStartBuildsOnlyThePageItShows_data() {
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("measured");
    QTest::newRow("as kept") << QByteArray() << QSize() << false;
    QTest::newRow("another setup") << QByteArray("other") << QSize() << true;
    QTest::newRow("damaged size") << QByteArray() << QSize(0, -3) << true;
  }
  void aLaterStartBuildsOnlyThePageItShows() {
    QFETCH(QByteArray, setup);
    QFETCH(QSize, size);
    QFETCH(bool, measured);
    GuiDriver gui;
    const QSize started = gui.window->size();
    const QSize area = gui.window->tabs().PageArea()->minimumSize();
    gui.window.reset();
    const QString file = QDir(gui.config.path()).filePath(PageAreaMemory::kFileName);
    {
      QSettings kept(file, QSettings::IniFormat);
      if (!setup.isEmpty()) kept.setValue("pageArea/setup", setup);
      if (size != QSize()) kept.setValue("pageArea/size", size);
    }
    gui.window = std::make_unique<MainWindow>(gui.ConfigDirectory());
    gui.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(gui.window.get()));
    QCOMPARE(gui.window->size(), started);
    QCOMPARE(gui.window->tabs().PageArea()->minimumSize(), area);
    for (const PageRow& r : kPageTable) {
      const bool built = gui.window->tabs().BuiltViewOf(&gui.model().page(r.id)) != nullptr;
      QCOMPARE(built, measured || r.id == PageId::kFunction);
    }
    LoadEveryPage(gui);
    for (const QString& title : gui.Tabs()) {
      gui.ClickTab(title);
      QApplication::processEvents();
      QWidget* page = gui.window->tabs().DisplayedView();
      QVERIFY(page != nullptr);
      const QSize need = page->minimumSizeHint();
      QVERIFY2(page->width() >= need.width() && page->height() >= need.height(), qPrintable(title));
      QCOMPARE(gui.window->size(), started);
    }
    QCOMPARE(PageAreaMemory(gui.ConfigDirectory(), *gui.window).Recall(), area);
  }

  // Tabs coming and going, and each page shown in turn, leave the window's size alone.
  void keepsItsSizeAsTabsComeAndGo() {
    GuiDriver gui;
    const QSize started = gui.window->size();
    LoadEveryPage(gui);
    QCOMPARE(gui.window->size(), started);
    for (const QString& title : gui.Tabs()) {
      gui.ClickTab(title);
      QCOMPARE(gui.window->size(), started);
    }
    gui.DoubleClickTab("Timer1");
    gui.DoubleClickTab("串口通信");
    QCOMPARE(gui.Tabs().size(), 12);
    QCOMPARE(gui.window->size(), started);
  }

  // A long text in any of a page's texts wraps inside its place: the page asks for no
  // more width than it had, so neither the window nor the page area grows.
  void longTextsWrapInsideTheirPlace() {
    GuiDriver gui;
    LoadEveryPage(gui);
    const QSize started = gui.window->size();
    const QString longText = QString("产生的最接近频率为20.008 KHz,误差为0.038% ").repeated(8);
    for (const QString& title : gui.Tabs()) {
      gui.ClickTab(title);
      auto* page = dynamic_cast<PageView*>(gui.window->tabs().DisplayedView());
      if (page == nullptr) continue;  // the code view and the pictures have no texts
      const int width = page->minimumSizeHint().width();
      for (QLabel* label : page->findChildren<QLabel*>()) {
        // Only the texts the page writes ("c" and an id); captions are the form's.
        static const QRegularExpression kControl(QStringLiteral("^c\\d+$"));
        if (!kControl.match(label->objectName()).hasMatch()) continue;
        label->setText(longText);
      }
      QApplication::processEvents();
      QVERIFY2(
          page->minimumSizeHint().width() <= width,
          qPrintable(
              QString("%1: %2 > %3").arg(title).arg(page->minimumSizeHint().width()).arg(width)));
      QCOMPARE(gui.window->size(), started);
      gui.window->RefreshAll();
    }
  }

  // On a screen smaller than the pages need the window stays inside it, the bottom
  // strip stays clear of the page area, and every page is whole inside the area that
  // scrolls.
  void fitsSmallScreensAndScrollsThePages_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("500x400") << QSize(500, 400);
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("800x500 (1600x1000 at scale 2)") << QSize(800, 500);
    QTest::newRow("large") << QSize(3000, 2000);
  }
  void fitsSmallScreensAndScrollsThePages() {
    QFETCH(QSize, screen);
    GuiDriver gui;
    LoadEveryPage(gui);
    MainWindow& window = *gui.window;
    window.FitInto(QRect(QPoint(0, 0), screen));
    QWidget& strip = *window.generateButton().parentWidget();
    const QSize least = window.layout()->minimumSize();
    QVERIFY(window.width() <= qMax(screen.width(), least.width()));
    QVERIFY(window.height() <= qMax(screen.height(), least.height()));
    QScrollArea& viewport = *window.tabs().PageViewport();
    for (const QString& title : gui.Tabs()) {
      gui.ClickTab(title);
      QApplication::processEvents();
      QVERIFY2(!InWindow(viewport, window).intersects(InWindow(strip, window)), qPrintable(title));
      QVERIFY(InWindow(strip, window).bottom() < window.height());
      // The page is never squeezed: what does not show scrolls into view.
      QWidget* page = window.tabs().DisplayedView();
      QVERIFY(page != nullptr);
      const QSize need = page->minimumSizeHint();
      QVERIFY2(page->width() >= need.width() && page->height() >= need.height(), qPrintable(title));
      const bool scrolls = viewport.horizontalScrollBar()->maximum() > 0 ||
                           viewport.verticalScrollBar()->maximum() > 0;
      const bool fits = viewport.viewport()->width() >= window.tabs().PageArea()->minimumWidth() &&
                        viewport.viewport()->height() >= window.tabs().PageArea()->minimumHeight();
      QVERIFY2(scrolls || fits, qPrintable(title));
    }
  }

  // The platform's next/previous-tab keys switch pages as a click does, from wherever
  // the focus is; arrows on the strip still do not.
  void switchesTabsWithTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << "功能选择"
                              << "ADC";
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << "ADC"
                               << "SPI";
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << ctrlShift << "SPI"
                                    << "ADC";
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << "ADC"
                               << "功能选择";
    QTest::newRow("Ctrl+PgUp wraps") << int(Qt::Key_PageUp) << ctrl << "功能选择"
                                     << "代码浏览";
    QTest::newRow("Ctrl+Tab wraps") << int(Qt::Key_Tab) << ctrl << "代码浏览"
                                    << "功能选择";
  }
  void switchesTabsWithTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, from);
    QFETCH(QString, to);
    GuiDriver gui;
    gui.Tick(1006);  // ADC
    gui.Tick(1007);  // SPI
    gui.ClickTab(from);
    QCOMPARE(gui.CurrentTab(), from);
    QWidget* focus = gui.window->tabs().DisplayedView();
    QWidget* target = focus->nextInFocusChain();
    target->setFocus();
    QApplication::processEvents();
    QWidget* sentTo =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : gui.window.get();
    QTest::keyClick(sentTo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(gui.CurrentTab(), to);
    QCOMPARE(gui.window->tabs().DisplayedView(),
             gui.window->tabs().ViewOf(&gui.model().page(to == "功能选择" ? PageId::kFunction
                                                         : to == "ADC"    ? PageId::kAdc
                                                         : to == "SPI"    ? PageId::kSpi
                                                                          : PageId::kCode)));
    // The strip itself takes no keys.
    gui.bar().setFocus();
    QTest::keyClick(&gui.bar(), Qt::Key_Right);
    QTest::keyClick(&gui.bar(), Qt::Key_Left);
    QCOMPARE(gui.CurrentTab(), to);
  }

  // Tab walks each page from top to bottom: inside a group every control the key
  // reaches lies no higher than the one before (within a row), and all are reached.
  void tabOrderRunsDownEachPage() {
    GuiDriver gui;
    LoadEveryPage(gui);
    for (const QString& title : gui.Tabs()) {
      gui.ClickTab(title);
      QWidget* page = gui.window->tabs().DisplayedView();
      QList<QWidget*> reachable;
      for (QWidget* w : page->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled() &&
            w->focusProxy() == nullptr)
          reachable << w;
      }
      if (reachable.size() < 2) continue;
      // Side by side columns need not line up exactly: a line's height.
      const int row = page->fontMetrics().height();
      auto top = [&](QWidget* w) { return w->mapTo(page, QPoint(0, 0)).y(); };
      QWidget* first = reachable.first();
      for (QWidget* w : reachable) {
        if (top(w) < top(first) || (top(w) == top(first) && w->x() < first->x())) first = w;
      }
      QList<QWidget*> walked{first};
      for (QWidget* w = first->nextInFocusChain(); w != first && walked.size() <= reachable.size();
           w = w->nextInFocusChain()) {
        if (!reachable.contains(w)) continue;
        // A new group (another parent) may start higher up: the next column.
        QVERIFY2(w->parentWidget() != walked.last()->parentWidget() ||
                     top(w) + row >= top(walked.last()),
                 qPrintable(title + ": " + walked.last()->objectName() + " -> " + w->objectName()));
        walked << w;
      }
      QCOMPARE(walked.size(), reachable.size());
    }
  }

  // Enter on a focused push button presses it: on "关闭" the program closes.
  void enterPressesTheFocusedButton() {
    GuiDriver gui;
    QSignalSpy closed(gui.window.get(), &MainWindow::Closed);
    gui.window->closeButton().setFocus();
    QTest::keyClick(&gui.window->closeButton(), Qt::Key_Return);
    QCOMPARE(closed.count(), 1);
  }

  // The file dialog names its columns, types, sizes and dates in Chinese and shows its
  // places whole.
  void fileDialogSpeaksChinese() {
    QTemporaryDir files;
    QVERIFY(QDir(files.path()).mkdir("sub"));
    QFile settings(files.filePath("a.avr"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[param]\n");
    settings.close();
    GuiDriver gui;
    QStringList header, folder, file;
    int placesWidth = 0, placesNeed = 0;
    gui.answerer.Then([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      dialog->setDirectory(files.path());
      auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
      QAbstractItemModel* model = view->model();
      QTRY_COMPARE(model->rowCount(view->rootIndex()), 2);
      for (int c = 0; c < 4; ++c) header << model->headerData(c, Qt::Horizontal).toString();
      for (int r = 0; r < 2; ++r) {
        QStringList& row =
            model->index(r, 0, view->rootIndex()).data().toString() == "sub" ? folder : file;
        for (int c = 0; c < 4; ++c) row << model->index(r, c, view->rootIndex()).data().toString();
      }
      auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
      placesWidth = places->viewport()->width();
      placesNeed = places->sizeHintForColumn(0);
      dialog->reject();
    });
    gui.ChooseSaveLoad(false);
    QVERIFY(gui.answerer.Idle());
    QCOMPARE(header, QStringList({"名称", "体积", "类型", "修改日期"}));
    QCOMPARE(folder.value(2), QString("文件夹"));
    QCOMPARE(file.value(2), QString("avr 文件"));
    const QDateTime modified = QFileInfo(files.filePath("a.avr")).lastModified();
    QCOMPARE(file.value(3), InterfaceLocale().toString(modified, QLocale::ShortFormat));
    QVERIFY2(file.value(3).contains(QString::number(modified.date().year())),
             qPrintable(file.value(3)));
    QVERIFY(!file.value(1).isEmpty());
    QVERIFY2(placesWidth >= placesNeed,
             qPrintable(QString("%1 < %2").arg(placesWidth).arg(placesNeed)));
  }
};

}  // namespace megainit::gui::test

QTEST_MAIN(megainit::gui::test::WindowLayoutTest)
#include "WindowLayoutTest.moc"
