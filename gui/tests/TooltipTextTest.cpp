// Tooltip texts broken into lines that fit, at blanks where there are any.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QToolTip>

#include "gui/InterfaceSetup.h"
#include "gui/TooltipText.h"

namespace megainit::gui::test {

class TooltipTextTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpInterface(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  }

  // Every line fits the width; the words stay whole and in order (broken only at
  // blanks, a blank taken by each break), and a run with no blank is cut anywhere.
  void linesFitAndKeepTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chars");  // the width, in average characters
    QTest::addColumn<bool>("broken");
    QTest::addColumn<bool>("atBlanks");
    const QString finding =
        "On the M8 TOSC1/TOSC2 are XTAL1/XTAL2: 14.7456 MHz is not a frequency of the internal "
        "RC oscillator, and a crystal and the asynchronous clock cannot both be used";
    QTest::newRow("short") << "TOIE0 (overflow interrupt enable)" << 110 << false << true;
    QTest::newRow("a long finding") << finding << 110 << true << true;
    QTest::newRow("narrow") << finding << 30 << true << true;
    QTest::newRow("its own lines") << "first line\n" + finding << 110 << true << true;
    QTest::newRow("Chinese, no blank")
        << QString("OC0已设置为输出,但其引脚PB3(第4脚)在PORT页为输入,波形不会出现在引脚上") << 30
        << true << false;
  }
  void linesFitAndKeepTheText() {
    QFETCH(QString, text);
    QFETCH(int, chars);
    QFETCH(bool, broken);
    QFETCH(bool, atBlanks);
    const QFontMetrics metrics(QApplication::font());
    const int width = metrics.averageCharWidth() * chars;
    const QString wrapped = WrappedText(text, metrics, width);
    const QStringList shown = wrapped.split('\n');
    for (const QString& line : shown) {
      QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
      QVERIFY2(!line.isEmpty(), qPrintable(wrapped));
    }
    QCOMPARE(shown.size() > text.count('\n') + 1, broken);
    // No line is broken sooner than it must: the next line's first word did not fit.
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
      if (text.contains(shown[i] + '\n')) continue;  // a line of the text's own
      const QString next = atBlanks ? shown[i + 1].section(' ', 0, 0) : shown[i + 1].left(1);
      const QString joined = shown[i] + (atBlanks ? " " : "") + next;
      QVERIFY2(metrics.horizontalAdvance(joined) > width, qPrintable(joined));
    }
    if (atBlanks) {
      QCOMPARE(QString(wrapped).replace('\n', ' '), QString(text).replace('\n', ' '));
    } else {
      QCOMPARE(QString(wrapped).remove('\n'), text);
    }
  }

  // A tooltip is never wider than its screen, however long a line of its text.
  void aTooltipFitsItsScreen() {
    QWidget w;
    const QString text = QString("a long finding without end ").repeated(40);
    const QString shown = TooltipFor(w, text);
    const QFontMetrics metrics(QToolTip::font());
    for (const QString& line : shown.split('\n')) {
      QVERIFY(metrics.horizontalAdvance(line) < w.screen()->availableGeometry().width());
      QVERIFY(metrics.horizontalAdvance(line) <= metrics.averageCharWidth() * kTooltipChars);
    }
    QCOMPARE(TooltipFor(w, "short"), QString("short"));
  }
};

}  // namespace megainit::gui::test

QTEST_MAIN(megainit::gui::test::TooltipTextTest)
#include "TooltipTextTest.moc"
