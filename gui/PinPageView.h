// The pin-diagram page: the live pinout or the chosen picture, as the page model says,
// with the switch between them above.
#pragma once

#include <QWidget>
#include <functional>

#include "app/PinPage.h"

class QRadioButton;
class QStackedWidget;

namespace megainit::gui {

class PinPictureView;
class PinoutView;

class PinPageView : public QWidget {
 public:
  PinPageView(PinPage& model, std::function<void()> afterUserAction, QWidget* parent = nullptr);

  void Refresh();

  PinoutView& pinout() const { return *pinout_; }
  PinPictureView& picture() const { return *picture_; }
  QRadioButton* pinoutSwitch() const { return showPinout_; }
  QRadioButton* pictureSwitch() const { return showPicture_; }

 private:
  PinPage& model_;
  QRadioButton* showPinout_;
  QRadioButton* showPicture_;
  QStackedWidget* stack_;
  PinoutView* pinout_;
  PinPictureView* picture_;
};

}  // namespace megainit::gui
