// The hover button as it is drawn: colours sampled from grabbed images in each state.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "gui/HoverButton.h"
#include "gui/InterfaceSetup.h"

namespace megainit::gui::test {

class HoverButtonTest : public QObject {
  Q_OBJECT

  // A window with the button and a second widget to take the focus away.
  struct Stage {
    QWidget window;
    HoverButton* button;
    QWidget* other;
    Stage() {
      auto* column = new QVBoxLayout(&window);
      button = new HoverButton(QStringLiteral("浏览代码"));
      button->setFixedSize(118, 86);
      other = new QPushButton(QStringLiteral("x"));
      column->addWidget(button);
      column->addWidget(other);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      other->setFocus();
      // The mouse starts off the button, inside this window.
      QTest::mouseMove(other, other->rect().center());
    }
    QImage Shot() { return button->grab().toImage(); }
  };

  // The pixel a quarter across, left of the text, on gradient row y.
  static QColor Row(const QImage& shot, int y) { return shot.pixelColor(8, y); }
  // A pixel of the frame's top edge, half-way across.
  static QColor TopFrame(const QImage& shot) { return shot.pixelColor(shot.width() / 2, 2); }
  // Whether some pixel of the button's middle band has the colour (the text).
  static bool TextHas(const QImage& shot, const QColor& colour) {
    for (int y = shot.height() / 3; y < shot.height() * 2 / 3; ++y) {
      for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x) {
        if (shot.pixelColor(x, y) == colour) return true;
      }
    }
    return false;
  }

 private slots:
  void initTestCase() {
    SetUpInterface(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  void eachStateHasItsColours() {
    Stage stage;
    struct Case {
      const char* state;
      std::function<void(Stage&)> enter;
      QColor frame;
      QColor row4;
      QColor row40;
      QColor text;  // invalid: black
    } cases[] = {
        {"normal", [](Stage&) {}, {0, 250, 255}, {237, 255, 255}, {225, 250, 250}, {}},
        {"hovered",
         [](Stage& s) { QTest::mouseMove(s.button, s.button->rect().center()); },
         {255, 220, 0},
         {255, 255, 237},
         {249, 247, 225},
         {255, 0, 255}},
        {"focused",
         [](Stage& s) {
           QTest::mouseMove(s.other, s.other->rect().center());
           s.button->setFocus();
         },
         {0, 250, 0},
         {237, 255, 237},
         {225, 250, 225},
         {0, 0, 255}},
        {"disabled",
         [](Stage& s) {
           s.button->setEnabled(false);
           QTest::mouseMove(s.button, s.button->rect().center());
         },
         {236, 236, 236},
         {230, 230, 230},
         {224, 224, 224},
         {}},
    };
    for (const Case& c : cases) {
      c.enter(stage);
      const QImage shot = stage.Shot();
      QCOMPARE(TopFrame(shot), c.frame);
      QCOMPARE(Row(shot, 4), c.row4);
      QCOMPARE(Row(shot, 40), c.row40);
      if (c.text.isValid()) QVERIFY2(TextHas(shot, c.text), c.state);
      if (!c.text.isValid() && QLatin1String(c.state) == QLatin1String("normal")) {
        QVERIFY(TextHas(shot, Qt::black));
      }
    }
  }

  void leavingRestoresTheLookAndPressingMovesTheText() {
    Stage stage;
    QTest::mouseMove(stage.button, stage.button->rect().center());
    QTRY_VERIFY(stage.button->IsHovered());
    QTest::mouseMove(stage.other, stage.other->rect().center());
    QTRY_VERIFY(!stage.button->IsHovered());
    QCOMPARE(TopFrame(stage.Shot()), QColor(0, 250, 255));

    const QImage up = stage.Shot();
    stage.button->setDown(true);
    const QImage down = stage.Shot();
    stage.button->setDown(false);
    // Pressed: the hot colours even without the mouse, the text one pixel right and down.
    QCOMPARE(TopFrame(down), QColor(255, 220, 0));
    auto firstTextPixel = [](const QImage& shot, const QColor& colour) {
      for (int y = shot.height() / 3; y < shot.height() * 2 / 3; ++y) {
        for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x) {
          if (shot.pixelColor(x, y) == colour) return QPoint(x, y);
        }
      }
      return QPoint(-1, -1);
    };
    const QPoint black = firstTextPixel(up, Qt::black);
    const QPoint magenta = firstTextPixel(down, QColor(255, 0, 255));
    QVERIFY(black.x() > 0 && magenta.x() > 0);
    QCOMPARE(magenta, black + QPoint(1, 1));
  }

  // The frame rectangle of the normal look reaches one row lower than the hot look's.
  void normalFrameIsOneRowTaller() {
    Stage stage;
    const int h = stage.button->height();
    const int x = stage.button->width() / 2;
    const QImage normal = stage.Shot();
    QCOMPARE(normal.pixelColor(x, h - 2), QColor(0, 250, 255));
    QTest::mouseMove(stage.button, stage.button->rect().center());
    const QImage hot = stage.Shot();
    QCOMPARE(hot.pixelColor(x, h - 3), QColor(255, 220, 0));
    QVERIFY(hot.pixelColor(x, h - 2) != QColor(255, 220, 0));
  }

  // The corners outside the rounded outline belong to the window behind.
  void cornersTakeNoClicks() {
    Stage stage;
    QSignalSpy clicked(stage.button, &QPushButton::clicked);
    // (QPoint(0, 0) would mean the centre to QTest.)
    QTest::mouseClick(stage.button, Qt::LeftButton, {}, QPoint(1, 0));
    QTest::mouseClick(stage.button, Qt::LeftButton, {},
                      QPoint(stage.button->width() - 1, stage.button->height() - 2));
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(stage.button, Qt::LeftButton, {}, stage.button->rect().center());
    QCOMPARE(clicked.count(), 1);
  }
};

}  // namespace megainit::gui::test

QTEST_MAIN(megainit::gui::test::HoverButtonTest)
#include "HoverButtonTest.moc"
