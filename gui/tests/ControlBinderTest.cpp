// The binder between a dialog model and a layout's widgets.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "core/Dialog.h"
#include "gui/ControlBinder.h"
#include "gui/InterfaceSetup.h"
#include "gui/ModelText.h"

namespace megainit::gui::test {
namespace {

// Drives a small dialog model and a form of real Qt widgets through a ControlBinder and checks
// both directions between them. Each test builds its own Stage, changes the model or the widgets,
// and calls Bind, which draws the model into the form. A user action then runs a handler in
// Sample, which records it in handled and last and writes a label, and the binder's callback
// counts a refresh and redraws. Comparing the two counters shows whether an action arrived exactly
// once and whether drawing was mistaken for one. Message boxes are stubbed out, so no test waits
// for an answer.
class SilentPrompter : public Prompter {
 public:
  void ShowMessage(const std::string&, const std::string&) override {}
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

// A small dialog with one control of each kind; its handlers count and write a label.
class Sample : public Dialog {
 public:
  enum {
    kList = 1,
    kEdit = 2,
    kCheck = 3,
    kRadioA = 4,
    kRadioB = 5,
    kSlider = 6,
    kLabel = 7,
    kCombo = 8
  };
  explicit Sample(Prompter& p) : Dialog(p) {
    AddList(kList, {"a", "b", "c"});
    AddEdit(kEdit);
    AddCheck(kCheck, "check");
    // Both radio buttons pass 1 as their group, which ties them together and leaves kCheck on its
    // own. kRadioA and kCombo have no handler, so acting on them would leave handled unchanged.
    AddCheck(kRadioA, "A", 1);
    AddCheck(kRadioB, "B", 1);
    AddSlider(kSlider, 0, 255);
    AddLabel(kLabel, "one\rtwo");
    AddCombo(kCombo, {"300", "9600"});
    OnSelect(kList, [this] { Note("list " + std::to_string(Selection(kList))); });
    OnEditChange(kEdit, [this] { Note("edit " + Text(kEdit)); });
    OnClick(kCheck, [this] { Note(IsChecked(kCheck) ? "checked" : "cleared"); });
    OnClick(kRadioB, [this] { Note("radio B"); });
    OnSlide(kSlider, [this] { Note("slide " + std::to_string(Pos(kSlider))); });
  }
  // Writes only the model's label; the QLabel follows at the next Refresh, so a test that reads
  // the widget also proves that the redraw ran.
  void Note(const std::string& what) {
    ++handled;
    last = what;
    SetText(kLabel, what);
  }
  int handled = 0;
  std::string last;
};

// The object name is the only link between a widget and its control, for example c2 for id 2. The
// form needs its layout before the first call.
template <class W>
W* Add(QWidget& form, int id) {
  auto* w = new W(&form);
  w->setObjectName(ObjectNameOf(id));
  form.layout()->addWidget(w);
  return w;
}

}  // namespace

class ControlBinderTest : public QObject {
  Q_OBJECT

  struct Stage {
    // The order of the members matters: model takes a reference to prompter, and binder, declared
    // last, is destroyed first, while the model and the form it was given still exist.
    SilentPrompter prompter;
    Sample model{prompter};
    QWidget form;
    int refreshes = 0;
    std::unique_ptr<ControlBinder> binder;
    Stage() {
      new QVBoxLayout(&form);
      Add<QComboBox>(form, Sample::kList);
      Add<QLineEdit>(form, Sample::kEdit);
      Add<QCheckBox>(form, Sample::kCheck);
      Add<QRadioButton>(form, Sample::kRadioA);
      Add<QRadioButton>(form, Sample::kRadioB);
      // A QSlider is vertical unless told otherwise.
      Add<QSlider>(form, Sample::kSlider)->setOrientation(Qt::Horizontal);
      Add<QLabel>(form, Sample::kLabel);
      Add<QComboBox>(form, Sample::kCombo)->setEditable(true);
    }
    void Bind() {
      // The callback captures this and uses binder, so it may run only once the assignment is
      // done. The first Refresh is called directly and is not counted in refreshes.
      binder = std::make_unique<ControlBinder>(model, form, "sample", [this] {
        ++refreshes;
        binder->Refresh();
      });
      binder->Refresh();
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    template <class W>
    W* Get(int id) {
      return form.findChild<W*>(ObjectNameOf(id));
    }
  };

 private slots:
  void initTestCase() {
    SetUpInterface(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  void aMissingOrWrongWidgetIsNamedAtOnce() {
    Stage stage;
    delete stage.Get<QLineEdit>(Sample::kEdit);
    delete stage.Get<QSlider>(Sample::kSlider);
    // A line edit under the slider's name: the widget is found, but its type is wrong. Control 2
    // has no widget at all, and one exception has to name both faults.
    Add<QLineEdit>(stage.form, Sample::kSlider);
    delete stage.Get<QComboBox>(Sample::kCombo);
    Add<QComboBox>(stage.form, Sample::kCombo);  // one the user cannot type into
    try {
      ControlBinder binder(stage.model, stage.form, "sample", {});
      QFAIL("no BindError");
    } catch (const BindError& e) {
      const QString what = QString::fromUtf8(e.what());
      QVERIFY2(what.contains("\"sample\""), e.what());
      QVERIFY2(what.contains("control 2 (edit) has no widget c2"), e.what());
      QVERIFY2(what.contains("control 6 (slider) needs a QSlider, but c6 is a QLineEdit"),
               e.what());
    }
  }

  void widgetsShowTheModelAndProgramWritesAreNoActions() {
    Stage stage;
    stage.model.Select(Sample::kList, 2);
    stage.model.SetText(Sample::kEdit, "12");
    stage.model.SetCheck(Sample::kCheck, true);
    stage.model.SetCheck(Sample::kRadioB, true);
    stage.model.SetRange(Sample::kSlider, 10, 20);
    stage.model.SetPos(Sample::kSlider, 15);
    stage.model.Enable(Sample::kList, false);
    const int handledBefore = stage.model.handled;  // the edit's own change ran once
    stage.Bind();
    QCOMPARE(stage.Get<QComboBox>(Sample::kList)->count(), 3);
    QCOMPARE(stage.Get<QComboBox>(Sample::kList)->currentText(), QString("c"));
    QVERIFY(!stage.Get<QComboBox>(Sample::kList)->isEnabled());
    QCOMPARE(stage.Get<QLineEdit>(Sample::kEdit)->text(), QString("12"));
    QVERIFY(stage.Get<QCheckBox>(Sample::kCheck)->isChecked());
    QVERIFY(!stage.Get<QRadioButton>(Sample::kRadioA)->isChecked());
    QVERIFY(stage.Get<QRadioButton>(Sample::kRadioB)->isChecked());
    QCOMPARE(stage.Get<QSlider>(Sample::kSlider)->minimum(), 10);
    QCOMPARE(stage.Get<QSlider>(Sample::kSlider)->value(), 15);
    // Still the edit's text: had the later SetCheck or SetPos calls run a handler, Note would have
    // overwritten it.
    QCOMPARE(stage.Get<QLabel>(Sample::kLabel)->text(), QString("edit 12"));
    // Drawing the model raised no handler and asked for no refresh.
    QCOMPARE(stage.model.handled, handledBefore);
    QCOMPARE(stage.refreshes, 0);
    // The model may clear every button of a radio group.
    stage.model.SetCheck(Sample::kRadioB, false);
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so a plain write
    // would leave B checked here.
    stage.binder->Refresh();
    QVERIFY(!stage.Get<QRadioButton>(Sample::kRadioB)->isChecked());
  }

  void userActionsReachTheModelOnceEach() {
    Stage stage;
    stage.Bind();
    auto* list = stage.Get<QComboBox>(Sample::kList);
    list->setFocus();
    // Nothing is selected at first, so Down moves from index -1 to 0.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(stage.model.last, std::string("list 0"));
    QCOMPARE(stage.Get<QLabel>(Sample::kLabel)->text(), QString("list 0"));

    auto* edit = stage.Get<QLineEdit>(Sample::kEdit);
    edit->setFocus();
    // Two keys are two actions: the model holds "4", the form is redrawn, and the second key must
    // still land behind it to give "42".
    QTest::keyClicks(edit, "42");
    QCOMPARE(stage.model.Text(Sample::kEdit), std::string("42"));
    QCOMPARE(stage.model.last, std::string("edit 42"));

    auto* check = stage.Get<QCheckBox>(Sample::kCheck);
    // Clicks near the left edge, on the indicator: the layout can stretch the widget well past its
    // text, where a click does not toggle it.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QCOMPARE(stage.model.last, std::string("checked"));
    QVERIFY(stage.model.IsChecked(Sample::kCheck));

    auto* radio = stage.Get<QRadioButton>(Sample::kRadioB);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    QVERIFY(stage.model.IsChecked(Sample::kRadioB));
    QVERIFY(!stage.model.IsChecked(Sample::kRadioA));

    auto* slider = stage.Get<QSlider>(Sample::kSlider);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(stage.model.Pos(Sample::kSlider), 1);
    QCOMPARE(stage.model.last, std::string("slide 1"));
    // list, "4", "2", check, radio, slider: one refresh per action.
    QCOMPARE(stage.refreshes, 6);
    // Six refreshes also wrote to the widgets; a write taken for a user action would push this
    // count above six.
    QCOMPARE(stage.model.handled, 6);
  }

  // A control the model disables takes no action.
  void aDisabledControlTakesNoAction() {
    Stage stage;
    stage.model.Enable(Sample::kCheck, false);
    stage.Bind();
    // A lone CR is a label's line break.
    QCOMPARE(stage.Get<QLabel>(Sample::kLabel)->text(), QString("one\ntwo"));
    auto* check = stage.Get<QCheckBox>(Sample::kCheck);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QVERIFY(!stage.model.IsChecked(Sample::kCheck));
    // The widget is checked as well as the model, since a box that toggled by itself would
    // disagree with the model without any refresh to correct it.
    QVERIFY(!check->isChecked());
    QCOMPARE(stage.refreshes, 0);
  }
};

}  // namespace megainit::gui::test

// Creates the QApplication that initTestCase casts to. The moc include has to follow because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(megainit::gui::test::ControlBinderTest)
#include "ControlBinderTest.moc"
