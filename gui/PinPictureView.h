// The pin-diagram page "引脚图": the picture chosen on the function-select page,
// stretched over the whole page (the page's aspect ratio, not the picture's).
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

#include "app/PinPage.h"
#include "core/Language.h"

namespace megainit::gui {

class PinPictureView : public QWidget {
 public:
  explicit PinPictureView(PinPage& model, QWidget* parent = nullptr);

  // Loads the picture the model holds when it differs from the one shown.
  void Refresh();

  // The resource of a picture id of the model, labelled in the language (the interface's
  // unless told), and its natural size; empty for none.
  static QString ResourceOf(int pictureId, Language language = CurrentLanguage());
  static QSize NaturalSizeOf(int pictureId);

  int ShownPicture() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PinPage& model_;
  int shown_ = 0;
  QSvgRenderer renderer_;
  QPixmap cache_;  // the picture at the page's current size
};

}  // namespace megainit::gui
