/*
 * Keeps three things in step: the ticks on this page, the make record in values_, and the tabs of
 * the main window. A click reads all boxes into values_ and then has the main window show or hide
 * the page's tab; loading a record goes the other way, from values_ to the boxes, and then replays
 * the clicks. The radio buttons choose a picture, hand it to the pin page and open that page's
 * tab. Until SetMainWindow and SetPinPage are called, clicks change only this page's own state.
 */
#include "app/FunctionPage.h"

#include <array>

#include "app/AppEnglish.h"
#include "app/PageTab.h"

namespace megainit {
namespace {

struct DisabledBox {
  int id;
  const char* label;
  int field;  // the MakeSettings field it stands for, kNoMakeField for none
};

// After the column "初始化" (the pages' boxes, FunctionBoxOrder), the disabled "功能代码".
constexpr std::array<DisabledBox, 9> kDisabledBoxes{{
    {1015, "液晶字模生成", kNoMakeField},
    {1025, "LCD", 4},
    {1008, "温度传感18b20", 2},
    {1033, "步进电机", 3},
    {1036, "DAC", 5},
    {1014, "红外遥控解码", 15},
    {1016, "语音芯片ISD系列", 16},
    {1017, "超声波测距", 17},
    {1018, "可控硅", kNoMakeField},
}};

struct RadioInfo {
  int id;
  const char* label;
  const char* pictureName;  // nullptr for the disabled spares
};

// Rows stand in the order the buttons are added, which is not id order: "M8引脚图" comes second, but
// its id 1088 gives picture index 1088 - 1084 = 4.
constexpr std::array<RadioInfo, 10> kRadios{{
    {1084, "M32引脚图", "M32"},
    {1088, "M8引脚图", "M8"},
    {1085, "红外\\霍耳开关", "Red"},
    {1086, "红外接收引脚", "Red_Rec"},
    {1087, "其它", "other0"},
    {1089, "备用", nullptr},
    {1090, "备用", nullptr},
    {1091, "备用", nullptr},
    {1092, "备用", nullptr},
    {1093, "备用", nullptr},
}};

// Runs at compile time over the two tables of this file; the labels that come from the page table
// are not covered here.
constexpr bool EveryLabelTranslated() {
  for (const DisabledBox& b : kDisabledBoxes) {
    if (!texts::Has(kAppEnglish, b.label)) return false;
  }
  for (const RadioInfo& r : kRadios) {
    if (!texts::Has(kAppEnglish, r.label)) return false;
  }
  return true;
}
static_assert(EveryLabelTranslated(), "a label of the function-select page has no English text");

// Calls f(checkId, makeField) for every box in control order.
template <class F>
void ForEachBox(F f) {
  for (PageId id : FunctionBoxOrder()) f(RowOf(id).checkId, RowOf(id).makeField);
  for (const DisabledBox& b : kDisabledBoxes) f(b.id, b.field);
}

// Searches by id, since a row's position is not its index. Indices 5 to 9, the spares, give
// nullptr, which must not reach SelectPicture's std::string parameter; OnRadioClicked therefore
// passes on 0 to 4 only.
const char* PictureName(int index) {
  for (const RadioInfo& r : kRadios) {
    if (r.id - FunctionPage::kFirstRadio == index) return r.pictureName;
  }
  return nullptr;
}

}  // namespace

FunctionPage::FunctionPage(Prompter& prompter) : Page(prompter) {
  ReserveControls(30);  // the controls below, stored without a move
  for (PageId page : FunctionBoxOrder()) {
    const PageRow& row = RowOf(page);
    AddCheck(row.checkId, TitleText(row.checkLabel));
    // The id is copied into the handler, because the loop's variables are gone by the time of a
    // click.
    OnClick(row.checkId, [this, id = row.checkId] { OnCheckClicked(id); });
  }
  for (const DisabledBox& b : kDisabledBoxes) AddCheck(b.id, TitleText(b.label)).enabled = false;
  for (const RadioInfo& r : kRadios) {
    AddCheck(r.id, TitleText(r.label), kRadioGroup).enabled = r.pictureName != nullptr;
    OnClick(r.id, [this, id = r.id] { OnRadioClicked(id); });
  }
}

void FunctionPage::Create() {
  ClearPinChoice();
}

int FunctionPage::CheckIdOfTitle(const std::string& title) {
  const PageRow* row = FindRowByTitle(title);
  return row == nullptr ? 0 : row->checkId;
}

// A field no box stands for keeps its value, so a loaded record is not cut down to what the page
// can show.
void FunctionPage::ReadStates() {
  ForEachBox([this](int id, int field) {
    if (field != kNoMakeField) values_.fields[static_cast<std::size_t>(field)] = IsChecked(id);
  });
}

void FunctionPage::ShowStates() {
  ForEachBox([this](int id, int field) {
    if (field != kNoMakeField) SetCheck(id, values_.fields[static_cast<std::size_t>(field)] != 0);
  });
}

void FunctionPage::OnCheckClicked(int id) {
  ReadStates();
  const PageRow* row = FindRowByCheck(id);
  if (mainWindow_ != nullptr && row != nullptr) {
    if (IsChecked(id)) {
      mainWindow_->ShowPageTab(row->id);
    } else {
      mainWindow_->HidePageTab(row->id);
    }
  }
}

void FunctionPage::OnRadioClicked(int id) {
  chosenIndex_ = id - kFirstRadio;
  if (chosenIndex_ >= 0 && chosenIndex_ <= 4 && pinPage_ != nullptr) {
    pinPage_->SelectPicture(chosenIndex_, PictureName(chosenIndex_));
  }
  if (mainWindow_ != nullptr) mainWindow_->ShowPageTab(PageId::kPin);
  // Sets the whole group, so exactly the clicked button shows ticked.
  for (const RadioInfo& r : kRadios) SetCheck(r.id, r.id == kFirstRadio + chosenIndex_);
}

MakeSettings FunctionPage::GetSettings() {
  ReadStates();
  return values_;
}

void FunctionPage::SetSettings(const MakeSettings& settings) {
  values_ = settings;
  ShowStates();
  // The boxes must already show the new record here: OnCheckClicked starts by reading them back
  // into values_, and old ticks would overwrite the settings just stored. Cleared boxes are
  // replayed too, which hides the tabs of pages no longer in use.
  for (PageId page : FunctionReplayOrder()) OnCheckClicked(RowOf(page).checkId);
}

void FunctionPage::SetPortBox() {
  // Read the boxes first: a box cleared by closing its tab must not come back here.
  ReadStates();
  values_.fields[static_cast<std::size_t>(RowOf(PageId::kPort).makeField)] = 1;
  ShowStates();
}

void FunctionPage::ClearCheck(int checkId) {
  if (Has(checkId)) SetCheck(checkId, false);
}

void FunctionPage::ClearPinChoice() {
  for (const RadioInfo& r : kRadios) SetCheck(r.id, false);
}

}  // namespace megainit
