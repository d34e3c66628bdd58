// What the window shows of the configuration check: the findings list and its count,
// the jump to a finding's control, the live pinout and the marks on the pages.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <sstream>

#include "check/ConfigCheck.h"
#include "cli/Cli.h"
#include "gui/CheckDisplay.h"
#include "gui/FindingColors.h"
#include "gui/FindingsPanel.h"
#include "gui/HoverButton.h"
#include "gui/InterfaceSetup.h"
#include "gui/PinPageView.h"
#include "gui/PinPictureView.h"
#include "gui/PinoutView.h"
#include "peripherals/port/PortPage.h"
#include "peripherals/timer8/Timer8Page.h"
#include "peripherals/usart/UsartPage.h"
#include "tests/GuiDriver.h"

namespace megainit::gui::test {
namespace {

constexpr int kUsartBox = 1010;
constexpr int kTimer0Box = 1029;
constexpr int kPortBox = 1030;
constexpr int kReceiverCheck = 1025;

// The PORT page's DDR box of a pin.
int DdrBox(int port, int bit) {
  return PortPage::RowStart(static_cast<PortSettings::Register>(PortSettings::kDdrA + port)) + 7 -
         bit;
}

// Types into an edit or an editable list as a user does: the old text selected away.
void Retype(QWidget* w, const QString& text) {
  auto* combo = qobject_cast<QComboBox*>(w);
  QLineEdit* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(w);
  QVERIFY(edit != nullptr);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// Timer0 with the clock divided by 1024 asked for 3 µs (far from any count), USART
// receiving at the baud rate "abc", and no PORT page: an error, a warning, an info.
void ConfigureThreeLevels(GuiDriver& gui) {
  gui.Tick(kTimer0Box);
  gui.Tick(kUsartBox);
  gui.ClickTab("串口通信");
  gui.Click(gui.Page(PageId::kUsart, kReceiverCheck));
  Retype(gui.Page(PageId::kUsart, UsartPage::kBaudCombo), "abc");
  gui.ClickTab("Timer0");
  gui.Pick(gui.Page<QComboBox>(PageId::kTimer0, Timer8Page::kClockList), "1024");
  Retype(gui.Page(PageId::kTimer0, Timer8Page::kTimeEdit), "3");
}

QStringList Codes(const std::vector<Finding>& findings) {
  QStringList codes;
  for (const Finding& f : findings) codes << QString::fromStdString(f.code);
  return codes;
}

const ChipPin& PinNumbered(MainWindow& window, int number) {
  return window.pinoutView().Pins().at(static_cast<std::size_t>(number - 1));
}

bool UsedBy(const ChipPin& pin, const std::string& function) {
  for (const PinUser& u : pin.users) {
    if (u.function == function) return true;
  }
  return false;
}

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace

class CheckDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpInterface(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  // The list holds what megainit-cli check prints for the same file, in its order, and
  // the count names the errors and warnings.
  void theListIsTheChecksFindings() {
    GuiDriver gui;
    QCOMPARE(gui.window->findings().count()->text(), QString("检查: 没有发现问题"));
    const std::string fixture = MEGAINIT_TEST_DATA "/settings/every-page-m32.avr";
    gui.window->OpenSettingsFile(fixture);
    std::istringstream in;
    std::ostringstream out, err;
    cli::Run({"megainit-cli", "check", fixture}, in, out, err);
    QStringList printed = QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts);
    QStringList shown;
    for (const Finding& f : gui.window->findings().Shown()) {
      shown << QString::fromStdString(FindingLine(f));
    }
    QCOMPARE(shown, printed);
    QTreeWidget* list = gui.window->findings().list();
    QCOMPARE(list->topLevelItemCount(), printed.size());
    QCOMPARE(list->topLevelItem(0)->text(1), QString("Timer0"));
    QCOMPARE(gui.window->findings().count()->text(), QString("检查: 6 个错误, 3 个警告, 0 条提示"));
  }

  // A double-click on a finding shows its page and gives its control the focus; a
  // result line, which takes none, passes it to the text typed before it.
  void aDoubleClickLandsOnTheFindingsControl() {
    GuiDriver gui;
    ConfigureThreeLevels(gui);
    QCOMPARE(Codes(gui.window->findings().Shown()),
             QStringList({"port-not-used", "figure-error", "baud-not-a-rate"}));
    gui.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui.window.get()));
    const struct {
      int row;
      const char* tab;
      QWidget* focus;
    } cases[] = {
        {2, "串口通信", gui.Page<QComboBox>(PageId::kUsart, UsartPage::kBaudCombo)},
        {0, "功能选择", gui.Page(PageId::kFunction, kPortBox)},
        {1, "Timer0", gui.Page(PageId::kTimer0, Timer8Page::kTimeEdit)},
    };
    QTreeWidget* list = gui.window->findings().list();
    for (const auto& c : cases) {
      gui.ClickTab("代码浏览");
      QTreeWidgetItem* item = list->topLevelItem(c.row);
      const QRect at = list->visualItemRect(item);
      // A double-click as the platform delivers it: a click, then the second press.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at.center());
      QCOMPARE(gui.CurrentTab(), QString(c.tab));
      QWidget* focused = QApplication::focusWidget();
      QVERIFY2(focused == c.focus || (focused != nullptr && focused->parentWidget() == c.focus),
               c.tab);
    }
  }

  // The pinout follows a PORT change, a page added and a device change at once.
  void thePinMarksFollowTheConfiguration() {
    GuiDriver gui;
    QVERIFY(!gui.window->pinoutView().isVisible());
    QTest::mouseClick(gui.window->findings().pinoutButton(), Qt::LeftButton);
    QCOMPARE(gui.CurrentTab(), QString("引脚图"));
    QVERIFY(gui.window->pinoutView().isVisible());
    QCOMPARE(gui.window->pinoutView().Pins().size(), size_t{40});
    // PB3, pin 4 of the ATmega32: OC0, AIN1.
    QCOMPARE(PinNumbered(*gui.window, 4).functions, std::string("OC0/AIN1"));
    QCOMPARE(PinNumbered(*gui.window, 4).kind, PinKind::kUnused);

    gui.Tick(kPortBox);
    gui.ClickTab("PORT");
    gui.Click(gui.Page(PageId::kPort, DdrBox(1, 3)));
    QCOMPARE(PinNumbered(*gui.window, 4).kind, PinKind::kOutput);
    QVERIFY(UsedBy(PinNumbered(*gui.window, 4), "PORT"));

    // Timer0 toggling OC0: its pin is used by both; an input there is an error.
    gui.Tick(kTimer0Box);
    gui.ClickTab("Timer0");
    gui.Pick(gui.Page<QComboBox>(PageId::kTimer0, Timer8Page::kOutputList),
             gui.Page<QComboBox>(PageId::kTimer0, Timer8Page::kOutputList)->itemText(1));
    QVERIFY(UsedBy(PinNumbered(*gui.window, 4), "OC0"));
    QVERIFY(!PinNumbered(*gui.window, 4).worst);
    gui.ClickTab("PORT");
    gui.Click(gui.Page(PageId::kPort, DdrBox(1, 3)));
    QCOMPARE(PinNumbered(*gui.window, 4).worst, std::optional(FindingLevel::kError));
    QVERIFY(gui.window->pinoutView().ToolTipOf(4).contains("OC0 (Timer0)"));

    // The drawing: the pin's box is ringed in red.
    gui.ClickTab("引脚图");
    const QRect box = gui.window->pinoutView().PinBox(4);
    QImage shot = gui.window->pinoutView().grab().toImage();
    QCOMPARE(shot.pixelColor(box.left() + 1, box.center().y()).rgb(), ConflictColor().rgb());

    // The ATmega8: 28 pins, no OC0; PB3 is its pin 17, still no output.
    gui.Pick(gui.MainList(MainDialog::kDeviceList), "M8");
    QCOMPARE(gui.window->pinoutView().Pins().size(), size_t{28});
    QCOMPARE(PinNumbered(*gui.window, 17).name, std::string("PB3"));
    QVERIFY(!UsedBy(PinNumbered(*gui.window, 17), "OC0"));
    QCOMPARE(PinNumbered(*gui.window, 17).kind, PinKind::kUnused);
    shot = gui.window->pinoutView().grab().toImage();
    const QRect m8box = gui.window->pinoutView().PinBox(17);
    QCOMPARE(shot.pixelColor(m8box.left() + 3, m8box.top() + 2).rgb(),
             gui.window->pinoutView().palette().color(QPalette::Mid).rgb());
  }

  // The pinout is what the pin page shows until a picture is chosen; the switch then
  // goes between the two.
  void thePicturesStayReachable() {
    GuiDriver gui;
    gui.Click(gui.Page(PageId::kFunction, 1088));  // M8引脚图
    PinPageView& page = gui.window->pinPage();
    QVERIFY(page.picture().isVisible());
    QCOMPARE(page.picture().ShownPicture(), 180);
    QTest::mouseClick(page.pinoutSwitch(), Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(page.pinout().isVisible());
    QTest::mouseClick(page.pictureSwitch(), Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(page.picture().isVisible());
    QTest::mouseClick(gui.window->findings().pinoutButton(), Qt::LeftButton);
    QVERIFY(page.pinout().isVisible());
  }

  // A result line past the check's limit and a baud text that is no rate are marked,
  // the finding as tooltip; the mark goes with a good value, the widget as it was.
  void theMarksComeAndGoWithTheValue() {
    GuiDriver gui;
    ConfigureThreeLevels(gui);
    const CheckDisplay& check = gui.window->check();
    auto* result = gui.Page<QLabel>(PageId::kTimer0, Timer8Page::kResultLine);
    auto* baud = gui.Page<QComboBox>(PageId::kUsart, UsartPage::kBaudCombo);
    const struct {
      QWidget* widget;
      FindingLevel level;
      const char* tip;
      QWidget* good;
      const char* value;
    } cases[] = {
        {result, FindingLevel::kWarning, "超过5%", gui.Page(PageId::kTimer0, Timer8Page::kTimeEdit),
         "1000"},
        {baud, FindingLevel::kError, "不是大于0的速率", baud, "9600"},
    };
    for (const auto& c : cases) {
      QVERIFY(check.marks().LevelOf(c.widget) != nullptr);
      QCOMPARE(*check.marks().LevelOf(c.widget), c.level);
      QVERIFY2(c.widget->toolTip().contains(c.tip), qPrintable(c.widget->toolTip()));
      QVERIFY(!c.widget->testAttribute(Qt::WA_SetPalette) ||
              c.widget->palette() != QApplication::palette(c.widget));
      Retype(c.good, c.value);
      QVERIFY(check.marks().LevelOf(c.widget) == nullptr);
      QVERIFY(c.widget->toolTip().isEmpty());
      QVERIFY(!c.widget->testAttribute(Qt::WA_SetPalette));
      Retype(c.good, c.widget == baud ? "abc" : "3");
      QVERIFY(check.marks().LevelOf(c.widget) != nullptr);
    }
  }

  // The marks' colours read on the window and in a tinted field, in a light and in a
  // dark palette.
  void theMarksReadInLightAndDarkPalettes() {
    QPalette light(QColor(0xef, 0xef, 0xef), QColor(0xff, 0xff, 0xff));
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x20, 0x20, 0x20));
    light.setColor(QPalette::Base, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    for (const QPalette& p : {light, dark}) {
      for (FindingLevel level : {FindingLevel::kError, FindingLevel::kWarning}) {
        const QColor text = FindingText(level, p);
        QVERIFY(Contrast(text, p.color(QPalette::Window)) >= 4.5);
        QVERIFY(Contrast(text, p.color(QPalette::Base)) >= 4.5);
        QVERIFY(Contrast(text, FindingTint(level, p)) >= 4.5);
      }
    }
    for (PinKind kind : {PinKind::kOutput, PinKind::kInput, PinKind::kAnalog, PinKind::kBus}) {
      QVERIFY(Contrast(Qt::white, PinKindFill(kind)) >= 3.0);
    }
  }
};

}  // namespace megainit::gui::test

QTEST_MAIN(megainit::gui::test::CheckDisplayTest)
#include "CheckDisplayTest.moc"
