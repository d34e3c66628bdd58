// The page area's size as measured from every page (PageTabView::FitLargestPage), kept
// in the configuration directory so that a later start need not build every page to
// know it. It holds only for the setup it was measured in (Qt, platform, style, font,
// screen, this build of the program); in any other the pages are measured again.
#pragma once

#include <QSize>
#include <QString>
#include <filesystem>

class QWidget;

namespace megainit::gui {

class PageAreaMemory {
 public:
  static constexpr const char* kFileName = "window.ini";

  // window: the main window, whose font, style and screen the pages are drawn with.
  PageAreaMemory(const std::filesystem::path& configDirectory, const QWidget& window);

  // The size kept for this setup; invalid when there is none.
  QSize Recall() const;
  void Keep(const QSize& size) const;

 private:
  QString file_;
  QString setup_;
};

}  // namespace megainit::gui
