// The window's undo and redo keys, from wherever the focus is, on the offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "gui/CodeEdit.h"
#include "gui/HoverButton.h"
#include "gui/InterfaceSetup.h"
#include "tests/GuiDriver.h"

namespace megainit::gui::test {

class UndoKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpInterface(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  // Typing is one step until the focus moves. Ctrl+Z in an edit is the window's undo: it
  // takes back the last step even when that was elsewhere, then the whole typing;
  // Ctrl+Shift+Z and Ctrl+Y redo.
  void theKeysWorkFromEveryWidget() {
    GuiDriver gui;
    QVERIFY(gui.exposed);
    gui.Tick(1029);
    gui.ClickTab("Timer0");
    auto* edit = gui.Page<QLineEdit>(PageId::kTimer0, 1049);
    auto* overflow = gui.Page<QCheckBox>(PageId::kTimer0, 1006);
    const QString before = edit->text();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "25");
    gui.Click(overflow);
    QVERIFY(overflow->isChecked());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!overflow->isChecked());
    QCOMPARE(edit->text(), QString("25"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), before);
    QCOMPARE(gui.model().page(PageId::kTimer0).Text(1049), before.toStdString());
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit->text(), QString("25"));
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(overflow->isChecked());

    // Picks in a list, then the keys from the list, the tab strip and a button.
    auto* clock = gui.Page<QComboBox>(PageId::kTimer0, 1009);
    gui.Pick(clock, "8");
    const int picked = clock->currentIndex();
    QTest::keyClick(clock, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(clock->currentIndex() != picked);
    QTest::keyClick(&gui.bar(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(clock->currentIndex(), picked);
    QTest::keyClick(&gui.window->generateButton(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(clock->currentIndex() != picked);
    QCOMPARE(gui.model().page(PageId::kTimer0).Selection(1009), clock->currentIndex());
  }

  // A tick's tab goes with its undo and comes back with the redo, and the tab shown is
  // the one shown when the undo was asked for; the code view never shows the source of
  // another configuration.
  void undoneTicksTakeTheirTabAndEmptyTheCodeView() {
    GuiDriver gui;
    QVERIFY(gui.exposed);
    gui.Tick(1030);  // PORT, so that a source is made
    gui.Tick(1040);  // Timer1
    QVERIFY(gui.Tabs().contains("Timer1"));
    gui.Generate();
    QVERIFY(!gui.window->codeEdit().toPlainText().isEmpty());
    QTest::keyClick(gui.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!gui.Tabs().contains("Timer1"));
    QVERIFY(gui.window->codeEdit().toPlainText().isEmpty());
    QTest::keyClick(gui.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(gui.Tabs().contains("Timer1"));
    QCOMPARE(gui.CurrentTab(), QString("代码浏览"));
    QVERIFY(gui.window->codeEdit().toPlainText().isEmpty());
  }
};

}  // namespace megainit::gui::test

QTEST_MAIN(megainit::gui::test::UndoKeysTest)
#include "UndoKeysTest.moc"
