// What the window's first paint needs and no more: no image-format plugin is loaded for
// it, the style's pictures set up ahead of it draw the same pixels as the style's own,
// and the strip's lists are sized once, at the first show.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "gui/InterfaceSetup.h"
#include "gui/MainWindow.h"

namespace megainit::gui::test {

class StartUpTest : public QObject {
  Q_OBJECT

  // The image-format plugins the process has loaded, by their files.
  static QStringList LoadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
      if (line.contains("/imageformats/")) plugins << QString::fromLocal8Bit(line);
    }
    return plugins;
  }

 private slots:
  void initTestCase() {
    SetUpInterface(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  // First in this process: nothing before it has read an image.
  void theFirstPaintLoadsNoImagePlugin() {
    QTemporaryDir config;
    MainWindow window(std::filesystem::path(config.path().toStdString()));
    QSignalSpy shown(&window, &MainWindow::FirstShown);
    window.show();
    QVERIFY(shown.wait());
    QVERIFY2(LoadedImagePlugins().isEmpty(), qPrintable(LoadedImagePlugins().join('\n')));
  }

  // The strip's lists are sized to their items at the first show, once: each asks for
  // room for its widest item, and asks the same after the first paint and an item more
  // (it does not resize itself behind the grid's back later).
  void theStripsListsAreSizedToTheirItemsOnceAtTheFirstShow() {
    QTemporaryDir config;
    MainWindow window(std::filesystem::path(config.path().toStdString()));
    QSignalSpy shown(&window, &MainWindow::FirstShown);
    window.show();
    QVERIFY(shown.wait());
    QApplication::processEvents();
    for (int id : {MainDialog::kCompilerList, MainDialog::kDeviceList, MainDialog::kCrystalList,
                   MainDialog::kSaveLoadList}) {
      auto* list = qobject_cast<QComboBox*>(window.MainControl(id));
      QVERIFY(list != nullptr);
      const int asked = list->sizeHint().width();
      const int width = list->width();
      for (int i = 0; i < list->count(); ++i) {
        QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) < asked,
                 qPrintable(list->itemText(i)));
      }
      list->addItem(QString(40, QLatin1Char('W')));
      QTest::qWait(60);  // past the delay a list that follows its items resizes after
      QCOMPARE(list->sizeHint().width(), asked);
      QCOMPARE(list->width(), width);
      list->removeItem(list->count() - 1);
    }
  }

  // Group boxes with and without a title, drawn from the pictures set up at start and
  // then from the ones the style loads itself (the cache emptied): the same pixels.
  void theStylesPicturesDrawAsTheStylesOwn() {
    QWidget stage;
    auto* column = new QVBoxLayout(&stage);
    column->addWidget(new QGroupBox(QStringLiteral("初始化")));
    column->addWidget(new QGroupBox);
    stage.resize(200, 160);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    const QImage set = stage.grab().toImage();
    QPixmapCache::clear();
    const QImage own = stage.grab().toImage();
    QCOMPARE(set, own);
  }
};

}  // namespace megainit::gui::test

QTEST_MAIN(megainit::gui::test::StartUpTest)
#include "StartUpTest.moc"
