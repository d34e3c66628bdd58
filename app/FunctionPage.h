// The first tab, "功能选择": which peripherals are initialised, and the choice of
// picture for the pin-diagram page.
#pragma once

#include <string>

#include "app/MakeSettings.h"
#include "core/Page.h"

namespace megainit {

class PageTabOwner;

// The pin-diagram page as the function-select page tells it the picture chosen.
class PinPictureSelection {
 public:
  virtual ~PinPictureSelection() = default;
  // index: the radio button's, 0-4; name: the picture's.
  virtual void SelectPicture(int index, const std::string& name) = 0;
};

class FunctionPage : public Page {
 public:
  static constexpr int kRadioGroup = 1;
  static constexpr int kFirstRadio = 1084;
  static constexpr int kLastRadio = 1093;

  explicit FunctionPage(Prompter& prompter);

  void SetMainWindow(PageTabOwner* owner) { mainWindow_ = owner; }
  void SetPinPage(PinPictureSelection* page) { pinPage_ = page; }

  void Create() override;

  MakeSettings GetSettings();
  void SetSettings(const MakeSettings& settings);

  // From the PORT question: ticks "Port" without its click handling.
  void SetPortBox();
  // After a tab was closed by a double-click: the box shows clear; the value follows
  // at the next read of the states.
  void ClearCheck(int checkId);
  void ClearPinChoice();

  // The enabled box that stands for a page, by its tab title; 0 when there is none.
  static int CheckIdOfTitle(const std::string& title);
  int ChosenPicture() const { return chosenIndex_; }

 private:
  void ReadStates();
  void ShowStates();
  void OnCheckClicked(int id);
  void OnRadioClicked(int id);

  MakeSettings values_;
  int chosenIndex_ = 0;
  PageTabOwner* mainWindow_ = nullptr;
  PinPictureSelection* pinPage_ = nullptr;
};

}  // namespace megainit
