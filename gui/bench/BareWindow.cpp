// The yardstick of the start-up benchmark: a bare Qt Widgets window with one label and
// Qt's default font, which ends once it has been painted, as `megainit
// --exit-when-shown` does.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

namespace {

class ShownLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    QTimer::singleShot(0, this, [] {
      std::fputs("shown\n", stdout);
      std::fflush(stdout);
      QApplication::exit(0);
    });
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ShownLabel label(QStringLiteral("megainit"));
  label.show();
  return app.exec();
}
