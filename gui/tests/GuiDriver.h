// Drives a started main window as a user does: clicks, key presses and list picks on
// the widgets found by their object names.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "gui/MainWindow.h"
#include "gui/ModelText.h"
#include "gui/PageTabBar.h"
#include "gui/PageTabView.h"
#include "gui/PageView.h"
#include "tests/ModalAnswerer.h"

namespace megainit::gui::test {

class GuiDriver {
 public:
  GuiDriver() : window(std::make_unique<MainWindow>(ConfigDirectory())) {
    window->show();
    exposed = QTest::qWaitForWindowExposed(window.get());
  }

  std::filesystem::path ConfigDirectory() const {
    return std::filesystem::path(config.path().toStdString());
  }

  MainDialog& model() { return window->model(); }
  PageTabBar& bar() { return *window->tabs().bar(); }

  QStringList Tabs() {
    QStringList titles;
    for (int i = 0; i < bar().count(); ++i) titles << bar().tabText(i);
    return titles;
  }
  QString CurrentTab() { return bar().tabText(bar().currentIndex()); }

  void ClickTab(const QString& title) { ClickTabAt(Tabs().indexOf(title)); }
  void ClickTabAt(int index) {
    QTest::mouseClick(&bar(), Qt::LeftButton, {}, bar().tabRect(index).center());
  }
  void DoubleClickTab(const QString& title) {
    QTest::mouseDClick(&bar(), Qt::LeftButton, {}, bar().tabRect(Tabs().indexOf(title)).center());
  }

  // The widget of a page control, or of a main-window list (page kFunction's tab is
  // not needed for those).
  template <class W = QWidget>
  W* Page(PageId page, int id) {
    PageView* view = window->ViewOf(page);
    return view == nullptr ? nullptr : view->findChild<W*>(ObjectNameOf(id));
  }
  QComboBox* MainList(int id) { return qobject_cast<QComboBox*>(window->MainControl(id)); }

  // Clicks a control of the displayed page: a check box or radio button on its
  // indicator (the box may be wider than what takes clicks), anything else at its centre.
  void Click(QWidget* w) {
    QPoint at = w->rect().center();
    if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr) {
      at.setX(6);
    }
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
  }
  // Ticks a function-select box, the function-select page being shown.
  void Tick(int checkId) {
    ClickTabAt(0);
    Click(Page(PageId::kFunction, checkId));
  }

  // Picks an item of a closed drop-down list with the keyboard, as a user can: every
  // step is a choice of its own.
  void Pick(QComboBox* list, const QString& text) {
    const int target = list->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    list->setFocus();
    while (list->currentIndex() < target) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > target) QTest::keyClick(list, Qt::Key_Up);
  }
  // "保存设置" or "加载设置" in the save/load list (one choice each).
  void ChooseSaveLoad(bool save) {
    QComboBox* list = MainList(MainDialog::kSaveLoadList);
    list->setFocus();
    QTest::keyClick(list, save ? Qt::Key_Down : Qt::Key_End);
  }

  // Types a name into a file dialog and confirms it with Enter, as a user does.
  static void TypeIntoFileDialog(QWidget* w, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    QVERIFY(dialog != nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  }

  void Generate() { Click(&window->generateButton()); }

  QTemporaryDir config;
  std::unique_ptr<MainWindow> window;
  bool exposed = false;
  ModalAnswerer answerer;
};

}  // namespace megainit::gui::test
