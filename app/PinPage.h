// The pin-diagram page "引脚图": the live pinout of the selected device (what uses each
// pin, from the configuration check) or the picture chosen on the function-select page.
#pragma once

#include <array>

#include "app/FunctionPage.h"
#include "core/Page.h"

namespace megainit {

class PinPage : public Page, public PinPictureSelection {
 public:
  explicit PinPage(Prompter& prompter) : Page(prompter) {}

  // Picture resources by the chosen picture's index 0-4.
  static constexpr std::array<int, 5> kPictureResources{152, 161, 162, 174, 180};

  void SelectPicture(int index, const std::string& /*name*/) override {
    if (index >= 0 && index < static_cast<int>(kPictureResources.size())) {
      picture_ = kPictureResources[static_cast<std::size_t>(index)];
      showsPinout_ = false;
    }
  }
  // The resource id of the picture chosen, 0 before the first choice.
  int Picture() const { return picture_; }

  // Which of the two the page shows: choosing a picture shows it; the page's switch
  // goes back and forth (to the picture only once one was chosen).
  bool ShowsPinout() const { return showsPinout_ || picture_ == 0; }
  void UserShowPinout(bool pinout) { showsPinout_ = pinout || picture_ == 0; }

 private:
  int picture_ = 0;
  bool showsPinout_ = true;
};

}  // namespace megainit
