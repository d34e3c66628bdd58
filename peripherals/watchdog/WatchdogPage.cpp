/*
 * Keeps the whole state of the page in its controls, with no copy of the record beside them.
 * GetSettings reads the boxes and the list, SetSettings writes them, and code generation goes
 * through GetSettings, so it follows what the page shows. The click and selection handlers derive
 * the shown statements and the enabled states from the controls, so they have to run after the
 * controls are set; Create and SetSettings call them directly for that reason.
 */
#include "peripherals/watchdog/WatchdogPage.h"

#include "peripherals/watchdog/WatchdogCode.h"
#include "peripherals/watchdog/WatchdogEnglish.h"

namespace megainit {

namespace {

constexpr Translator<kWatchdogEnglish> Tr;

}  // namespace

WatchdogPage::WatchdogPage(Prompter& prompter) : RecordPage(prompter) {
  // The count matches the Add calls that follow; another control has to raise it.
  ReserveControls(12);  // the controls below, stored without a move
  AddCheck(kEnableCheck, Tr("启用看门狗"));
  AddEdit(kEnableStatement, /*readOnly=*/true);
  // The position of an item is its WDP value: the index is stored as the prescaler and ends up in
  // the low bits of WDTCR, so the order must not change.
  AddList(kPrescalerList,
          {Tr("16K    溢出时间16.3ms"), Tr("32K    溢出时间32.5ms"), Tr("64K    溢出时间65ms"),
           Tr("128K   溢出时间130ms"), Tr("256K   溢出时间260ms"), Tr("512K   溢出时间520ms"),
           Tr("1024K  溢出时间1.04s"), Tr("2048K  溢出时间2.08s")});
  AddEdit(kPrescalerStatement, /*readOnly=*/true);
  AddEdit(kFeedHint, /*readOnly=*/true);
  AddEdit(kResetTestHint, /*readOnly=*/true, /*multiline=*/true);
  AddEdit(kDisableHint, /*readOnly=*/true, /*multiline=*/true);
  AddCheck(kReadyIsrCheck, Tr("准备好中断(即EEWE为0即产生中断)"));
  AddCheck(kReadCheck, Tr("生成单字节读函数 e2prom_read"));
  AddCheck(kWriteCheck, Tr("生成单字节写函数 e2prom_write"));
  AddCheck(kReadsCheck, Tr("生成多字节读函数 e2prom_reads"));
  AddCheck(kWritesCheck, Tr("生成多字节写函数 e2prom_writes"));
  // The remaining boxes affect nothing else on the page and need no handler; GetSettings reads
  // them when asked.
  OnClick(kEnableCheck, [this] { OnEnableClicked(); });
  OnSelect(kPrescalerList, [this] { ShowPrescalerStatement(); });
  OnClick(kReadsCheck, [this] { OnMultiByteClicked(kReadsCheck, kReadCheck); });
  OnClick(kWritesCheck, [this] { OnMultiByteClicked(kWritesCheck, kWriteCheck); });
}

// Runs the enable handler first, though nothing was clicked, so that the statement and the list's
// enabled state agree with the box from the start.
void WatchdogPage::Create() {
  OnEnableClicked();
  Select(kPrescalerList, 0);
  ShowPrescalerStatement();
  SetText(kFeedHint, "WDR();");
  SetText(kResetTestHint, "if(MCUCSR & BIT(WDRF))\r\n{\r\n //do something\r\n}\r\n");
  SetText(kDisableHint, "WDTCR|=BIT(WDTOE)|BIT(WDE);\r\nWDTCR&=~BIT(WDE);\r\n");
}

// Without a selection the box is emptied.
void WatchdogPage::ShowPrescalerStatement() {
  int index = Selection(kPrescalerList);
  std::string text;
  if (index == 0) {
    text = "WDTCR=(WDTCR & 0xf8);";
  } else if (index > 0) {
    // The mask clears the three WDP bits and the index fills them: item 5 gives "WDTCR=(WDTCR &
    // 0xf8)|0x05;". With eight items the index is a single digit, so the "0x0" prefix always makes
    // a valid number.
    text = "WDTCR=(WDTCR & 0xf8)|0x0" + std::to_string(index) + ";";
  }
  SetText(kPrescalerStatement, text);
}

// Disabling the list does not keep GetSettings from reading its selection, so the record carries a
// prescaler even with the watchdog off.
void WatchdogPage::OnEnableClicked() {
  bool enabled = IsChecked(kEnableCheck);
  SetText(kEnableStatement, enabled ? "WDTCR|=BIT(WDE);" : "WDTCR&=~BIT(WDE);");
  Enable(kPrescalerList, enabled);
}

// Unticking the multi-byte box only unlocks the single-byte one, which stays ticked until the user
// clears it.
void WatchdogPage::OnMultiByteClicked(int multiCheck, int singleCheck) {
  bool multi = IsChecked(multiCheck);
  if (multi) SetCheck(singleCheck, true);
  Enable(singleCheck, !multi);
}

WatchdogSettings WatchdogPage::GetSettings() {
  WatchdogSettings s;
  s.enable = IsChecked(kEnableCheck) ? 1 : 0;
  // Without a selection the index is negative and goes into the record as it is;
  // WatchdogControlValue later counts it as 0.
  s.prescaler = Selection(kPrescalerList);
  s.read = IsChecked(kReadCheck) ? 1 : 0;
  s.write = IsChecked(kWriteCheck) ? 1 : 0;
  s.reads = IsChecked(kReadsCheck) ? 1 : 0;
  s.writes = IsChecked(kWritesCheck) ? 1 : 0;
  s.readyIsr = IsChecked(kReadyIsrCheck) ? 1 : 0;
  return s;
}

void WatchdogPage::SetSettings(const WatchdogSettings& s) {
  Select(kPrescalerList, s.prescaler);
  SetCheck(kEnableCheck, s.enable != 0);
  SetCheck(kReadCheck, s.read != 0);
  SetCheck(kWriteCheck, s.write != 0);
  SetCheck(kReadsCheck, s.reads != 0);
  SetCheck(kWritesCheck, s.writes != 0);
  SetCheck(kReadyIsrCheck, s.readyIsr != 0);
  ShowPrescalerStatement();
  OnEnableClicked();
  // These calls come after all boxes are set, because they may override one: a record with reads 1
  // and read 0 ends with both ticked, and GetSettings then returns read 1.
  OnMultiByteClicked(kWritesCheck, kWriteCheck);
  OnMultiByteClicked(kReadsCheck, kReadCheck);
}

bool WatchdogPage::WantsCallLine() {
  return GetSettings().enable != 0;
}

CodeFragment WatchdogPage::GenerateCode(const Device& device) {
  return GenerateWatchdogCode(GetSettings(), device);
}

}  // namespace megainit
