// Renders the program icon's SVG into PNGs at the sizes the window system is given
// (megainit-16.png ...), at build time: the window then shows its icon without drawing
// the SVG, and its text, at every start.
// Usage: megainit_render_icon ICON.svg OUT_DIRECTORY SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: megainit_render_icon ICON.svg OUT_DIRECTORY SIZE...\n", stderr);
    return 2;
  }
  QGuiApplication app(argc, argv);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "megainit_render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i < argc; ++i) {
    const int size = QByteArray(argv[i]).toInt();
    // As Qt's SVG icon engine draws it: premultiplied ARGB on transparent.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    const QString name = out.filePath(QStringLiteral("megainit-%1.png").arg(size));
    if (size <= 0 || !image.save(name)) {
      std::fprintf(stderr, "megainit_render_icon: cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}
