#include "peripherals/usart/UsartPage.h"

#include <array>

#include "core/CrystalHz.h"
#include "core/Format.h"
#include "peripherals/usart/BaudRate.h"
#include "peripherals/usart/UsartCode.h"
#include "peripherals/usart/UsartEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kUsartEnglish> Tr;

constexpr std::array<TextKey<kUsartEnglish>, 4> kParityNotes{
    "你没有使用校验位", "该位保留,请选其它", "偶校验是把要发送的每一位都异或得到的结果",
    "奇校验是把要发送的每一位都异或后取反得到的结果"};

// A check box and the field of the record it stands for.
struct CheckField {
  int id;
  TextKey<kUsartEnglish> caption;
  std::int32_t UsartSettings::*field;
};

constexpr std::array<CheckField, 7> kChecks{{
    {UsartPage::kU2xCheck, "U2X(波特率加倍)[UCSRA]", &UsartSettings::u2x},
    {UsartPage::kRxcieCheck, "RXCIE(接收结束中断使能)[UCSRB]", &UsartSettings::rxcie},
    {UsartPage::kTxcieCheck, "TXCIE(发送结束中断使能)[UCSRB]", &UsartSettings::txcie},
    {UsartPage::kUdrieCheck, "UDRIE(数据寄存器为空时产生中断)[UCSRB]", &UsartSettings::udrie},
    {UsartPage::kRxenCheck, "RXEN(允许接收)[UCSRB]", &UsartSettings::rxen},
    {UsartPage::kTxenCheck, "TXEN(允许发送)[UCSRB]", &UsartSettings::txen},
    {UsartPage::kMpcmCheck, "MPCM(多机通信模式)[UCSRA]", &UsartSettings::mpcm},
}};

}  // namespace

UsartPage::UsartPage(Prompter& prompter) : RecordPage(prompter) {
  ReserveControls(19);  // the controls below, stored without a move
  AddList(kModeList, {Tr("异步工作模式"), Tr("同步工作模式")});
  AddLabel(kModeNote);
  AddList(kParityList, {Tr("禁止"), Tr("保留"), Tr("偶较验"), Tr("奇较验")});
  AddLabel(kParityNote);
  AddList(kStopList, {"1", "2"});
  AddLabel(kStopNote, Tr("接收器忽略这一位的设置"));
  AddList(kSizeList, {Tr("5位"), Tr("6位"), Tr("7位"), Tr("8位"), Tr("保留"), Tr("保留"),
                      Tr("保留"), Tr("9位")});
  AddLabel(kSizeNote, Tr("根据发送的需要选择发送数据的长度"));
  AddList(kPolarityList, {Tr("XCK↑发, XCK↓收"), Tr("XCK↓发, XCK↑收")});
  AddLabel(kPolarityNote, Tr("这里可以设置输出数据的改变与输入数据采样"));
  AddCombo(kBaudCombo, {"300", "600", "900", "1200", "2400", "4800", "9600", "14400", "19200",
                        "28800", "38400", "57600", "76800", "115200", "128000", "256000"});
  AddLabel(kBaudMessage);
  for (const CheckField& c : kChecks) AddCheck(c.id, Tr(c.caption));

  OnSelect(kModeList, [this] { OnModeChanged(); });
  OnSelect(kParityList, [this] { OnParityChanged(); });
  OnEditChange(kBaudCombo, [this] { SearchBaud(); });
  OnSelect(kBaudCombo, [this] {
    SetText(kBaudCombo, SelectedText(kBaudCombo));
    SearchBaud();
  });
  OnClick(kU2xCheck, [this] { SearchBaud(); });
}

void UsartPage::Create() {
  Select(kModeList, 0);
  Select(kParityList, 2);
  Select(kStopList, 0);
  Select(kSizeList, 7);
  Select(kPolarityList, 0);
  Select(kBaudCombo, 8);  // "19200", into the edit as well
  OnModeChanged();
  OnParityChanged();
}

// The baud field shows the rate the page holds, as a load shows it, and the search runs
// for it: UBRR then fits the crystal and mode even where the text held no rate.
void UsartPage::CommitTyping() {
  SetText(kBaudCombo, Format("%d", static_cast<int>(state_.baud)));
  SearchBaud();
}

void UsartPage::ReadChecks() {
  for (const CheckField& c : kChecks) state_.*c.field = IsChecked(c.id) ? 1 : 0;
}

void UsartPage::ShowChecks() {
  for (const CheckField& c : kChecks) SetCheck(c.id, state_.*c.field != 0);
}

// A list without a selection shows no note and changes neither control; the search
// then counts it as synchronous, as the generated code does.
void UsartPage::OnModeChanged() {
  int mode = Selection(kModeList);
  if (mode == 0) {
    Enable(kU2xCheck, true);
    Enable(kPolarityList, false);
    SetText(kModeNote, Tr("工作于异步模式"));
  } else if (mode == 1) {
    state_.u2x = 0;
    SetCheck(kU2xCheck, false);
    Enable(kU2xCheck, false);
    Enable(kPolarityList, true);
    SetText(kModeNote, Format(Tr("如果是作为从机,同步频率不应大于%.3f K"), crystalHz_ * 0.00025));
  } else {
    SetText(kModeNote, "");
  }
  SearchBaud();
}

void UsartPage::OnParityChanged() {
  int parity = Selection(kParityList);
  SetText(kParityNote,
          parity >= 0 && parity < 4 ? Tr(kParityNotes[static_cast<std::size_t>(parity)]) : "");
}

// The message always describes the UBRR the page holds against the last accepted rate:
// a text without a rate keeps both, yet after a crystal, mode or U2X change the figures
// still follow the registers the code will write.
void UsartPage::SearchBaud() {
  std::optional<std::int32_t> wanted = WantedBaud(Text(kBaudCombo));
  ReadChecks();
  BaudClock clock = BaudClockOf(crystalHz_, Selection(kModeList) != 0, state_.u2x != 0);
  if (wanted) {
    state_.ubrr = NearestUbrr(clock, *wanted);
    state_.baud = *wanted;
  }
  ShowLabel(kBaudMessage, [&] { return BaudMessage(clock, state_.ubrr, state_.baud); });
}

UsartSettings UsartPage::GetSettings() {
  ReadChecks();
  UsartSettings s = state_;
  s.mode = Selection(kModeList);
  s.parity = Selection(kParityList);
  s.stopBits = Selection(kStopList);
  s.charSize = Selection(kSizeList);
  s.polarity = Selection(kPolarityList);
  return s;
}

// UBRR keeps the 12 bits the chip has. A record whose rate is no rate (0 or below) keeps
// its UBRR, and the page takes that rate too: the record then saves back as it was
// loaded, and the message, with no rate to compare against, has no error figure.
void UsartPage::SetSettings(const UsartSettings& settings) {
  for (const CheckField& c : kChecks) state_.*c.field = settings.*c.field;
  state_.ubrr = UbrrBits(settings.ubrr);
  if (settings.baud <= 0) state_.baud = settings.baud;
  Select(kPolarityList, settings.polarity);
  Select(kSizeList, settings.charSize);
  Select(kModeList, settings.mode);
  Select(kParityList, settings.parity);
  Select(kStopList, settings.stopBits);
  SetText(kBaudCombo, Format("%d", static_cast<int>(settings.baud)));
  ShowChecks();
  SearchBaud();
  OnModeChanged();
  OnParityChanged();
}

void UsartPage::OnCrystalChanged(double mhz) {
  crystalHz_ = CrystalHz(mhz);
  OnModeChanged();
}

CodeFragment UsartPage::GenerateCode(const Device& device) {
  return GenerateUsartCode(GetSettings(), device);
}

}  // namespace megainit
