// Renders the program icon's SVG, at build time, into a header of its pixels at the
// sizes the window system is given: the window then shows its icon without drawing the
// SVG (and its text) or decoding an image file at every start.
// Usage: megainit_render_icon ICON.svg OUT_HEADER SIZE...
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: megainit_render_icon ICON.svg OUT_HEADER SIZE...\n", stderr);
    return 2;
  }
  QGuiApplication app(argc, argv);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "megainit_render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  QFile header(QString::fromLocal8Bit(argv[2]));
  if (!header.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "megainit_render_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  QTextStream out(&header);
  out << "// Written by megainit_render_icon from " << argv[1] << ".\n"
      << "// The program icon's pixels, premultiplied ARGB, row by row.\n"
      << "#pragma once\n\nnamespace megainit::gui::icon {\n\n";
  QStringList sizes;
  for (int i = 3; i < argc; ++i) {
    const int size = QByteArray(argv[i]).toInt();
    if (size <= 0) {
      std::fprintf(stderr, "megainit_render_icon: not a size: %s\n", argv[i]);
      return 2;
    }
    // As Qt's SVG icon engine draws it: premultiplied ARGB on transparent.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    out << "inline constexpr unsigned kPixels" << size << "[] = {";
    for (int y = 0; y < size; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      out << "\n   ";
      for (int x = 0; x < size; ++x) out << " 0x" << QString::number(row[x], 16) << "u,";
    }
    out << "\n};\n";
    sizes << QStringLiteral("{%1, kPixels%1}").arg(size);
  }
  out << "\nstruct Pixels {\n  int size;\n  const unsigned* argb;\n};\n"
      << "inline constexpr Pixels kSizes[] = {" << sizes.join(QStringLiteral(", ")) << "};\n\n"
      << "}  // namespace megainit::gui::icon\n";
  out.flush();
  return header.error() == QFileDevice::NoError ? 0 : 1;
}
