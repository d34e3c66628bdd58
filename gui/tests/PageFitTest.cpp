// Every page in both languages fits the window: at the default size and on an 800x600
// screen the page area never scrolls sideways, and no caption, check box, list item or
// result line is cut off, whatever is picked in the lists or typed into the edits.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>

#include "gui/HoverButton.h"
#include "gui/InterfaceSetup.h"
#include "tests/GuiDriver.h"

namespace megainit::gui::test {
namespace {

const QString kEveryPage = QStringLiteral(MEGAINIT_TEST_DATA "/settings/every-page-m32.avr");

// What of the shown widgets' texts does not show: a line too long for its width, a
// wrapped text taller than its box, a list item wider than the list's text field (any
// item may be picked, and then shows there).
QStringList ClippedTexts(const QWidget& page) {
  QStringList clipped;
  auto note = [&](const QWidget& w, const QString& text, QSize need, QSize room) {
    if (need.width() > room.width() || need.height() > room.height()) {
      clipped << QString("%1 \"%2\" needs %3x%4, has %5x%6")
                     .arg(w.objectName(), text)
                     .arg(need.width())
                     .arg(need.height())
                     .arg(room.width())
                     .arg(room.height());
    }
  };
  for (const QLabel* label : page.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const QSize need = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                                 label->heightForWidth(label->width()))
                                         : label->sizeHint();
    note(*label, label->text(), need, label->size());
  }
  for (const QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    note(*button, button->text(), button->sizeHint(), button->size());
  }
  for (const QGroupBox* group : page.findChildren<QGroupBox*>()) {
    if (!group->isVisible() || group->title().isEmpty()) continue;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    note(*group, group->title(), QSize(group->fontMetrics().horizontalAdvance(group->title()), 0),
         QSize(qMin(title.width(), group->width() - title.x()), 0));
  }
  for (const QComboBox* list : page.findChildren<QComboBox*>()) {
    if (!list->isVisible()) continue;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    for (int i = 0; i < list->count(); ++i) {
      const QString item = list->itemText(i);
      note(*list, item, QSize(list->fontMetrics().horizontalAdvance(item), 0),
           QSize(field.width(), 0));
    }
  }
  return clipped;
}

// The displayed page's widgets of type W the user can change.
template <class W>
QList<W*> UsableOn(QWidget& page) {
  QList<W*> found;
  for (W* w : page.findChildren<W*>()) {
    if (w->isVisible() && w->isEnabled()) found << w;
  }
  return found;
}

}  // namespace

class PageFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpInterface(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  // Each page of the committed file that uses them all, then each item of each of its
  // lists picked in turn, then an absurd number typed into each of its edits (the
  // result lines then say what their "超出范围" says).
  void everyPageFitsItsPlace_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QSize>("screen");
    const QSize large(3000, 2000);
    const QSize small(800, 600);
    QTest::newRow("中文, default size") << Language::kChinese << large;
    QTest::newRow("中文, 800x600") << Language::kChinese << small;
    QTest::newRow("English, default size") << Language::kEnglish << large;
    QTest::newRow("English, 800x600") << Language::kEnglish << small;
  }
  void everyPageFitsItsPlace() {
    QFETCH(Language, language);
    QFETCH(QSize, screen);
    const LanguageScope scope(language);
    GuiDriver gui;
    gui.answerer.Then([](QWidget* w) { GuiDriver::TypeIntoFileDialog(w, kEveryPage); });
    gui.ChooseSaveLoad(false);
    QVERIFY(gui.answerer.Idle());
    gui.ClickTabAt(0);
    gui.Click(gui.Page(PageId::kFunction, 1084));  // the pin page too
    QCOMPARE(gui.Tabs().size(), 14);
    gui.window->FitInto(QRect(QPoint(0, 0), screen));
    const QSize size = gui.window->size();
    QScrollArea& viewport = *gui.window->tabs().PageViewport();
    for (const QString& title : gui.Tabs()) {
      gui.ClickTab(title);
      QApplication::processEvents();
      QWidget& page = *gui.window->tabs().DisplayedView();
      QVERIFY2(viewport.horizontalScrollBar()->maximum() == 0,
               qPrintable(QString("%1 scrolls sideways: the page needs %2, the page area is %3 "
                                  "and shows %4")
                              .arg(title)
                              .arg(page.sizeHint().width())
                              .arg(gui.window->tabs().PageArea()->width())
                              .arg(viewport.viewport()->width())));
      auto check = [&](const QString& after) {
        QApplication::processEvents();
        const QStringList clipped = ClippedTexts(*gui.window);
        QVERIFY2(clipped.isEmpty(), qPrintable(title + after + ": " + clipped.join("; ")));
        QVERIFY2(viewport.horizontalScrollBar()->maximum() == 0, qPrintable(title + after));
        QCOMPARE(gui.window->size(), size);
      };
      check(QString());
      if (QTest::currentTestFailed()) return;
      for (QComboBox* list : UsableOn<QComboBox>(page)) {
        for (int i = 0; i < list->count(); ++i) {
          if (!list->isEnabled()) break;
          gui.Pick(list, list->itemText(i));
          check(", " + list->objectName() + " \"" + list->currentText() + "\"");
          if (QTest::currentTestFailed()) return;
        }
      }
      for (QLineEdit* edit : UsableOn<QLineEdit>(page)) {
        if (edit->isReadOnly()) continue;
        edit->selectAll();
        QTest::keyClicks(edit, "1234567890123456");
        check(", " + edit->objectName() + " \"" + edit->text() + "\"");
        if (QTest::currentTestFailed()) return;
      }
    }
  }
};

}  // namespace megainit::gui::test

QTEST_MAIN(megainit::gui::test::PageFitTest)
#include "PageFitTest.moc"
