/*
 * Compares what the pages in use configure with the PORT page's directions and pull-ups, with the
 * device's pins and with one another, and reports mismatches as findings. A Checker reads the pin
 * claims and page records once, derives the figures from them, and lets each check append to a
 * shared list, so findings come out in the order of the checks. The pinout is then drawn from the
 * same readings, which is why Run has to come before Pins. The free functions wrap this for
 * callers, filter out damaged pages, and turn findings into output lines and an exit status.
 */
#include "check/ConfigCheck.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/AppEnglish.h"
#include "check/CheckEnglish.h"
#include "check/PinClaims.h"
#include "core/Format.h"
#include "peripherals/adc/AdcSettings.h"
#include "peripherals/port/PortPage.h"
#include "peripherals/spi/SpiPage.h"
#include "peripherals/timer2/Timer2Page.h"
#include "peripherals/twi/TwiPage.h"
#include "peripherals/usart/BaudRate.h"
#include "peripherals/usart/UsartPage.h"

namespace megainit {
namespace {

constexpr Translator<kCheckEnglish> Tr;

// The ATmega8's internal RC oscillator runs at 1, 2, 4 or 8 MHz; at any other
// frequency of the crystal list the CPU clock needs a crystal on XTAL1/XTAL2.
constexpr const char* kInternalRcCrystals[] = {"1.0000", "2.0000", "4.0000", "8.0000"};

// The title as the page table holds it, which also serves as the page's key in a Finding. It is
// translated only on output, through TitleText, so comparisons with RowOf(id).title keep working
// in either language.
const char* Title(PageId id) {
  return RowOf(id).title;
}

// Meant for one pass: construct, Run once, then Pins if the pinout is wanted. It keeps references
// to the dialog and its device, so it must not outlive the dialog, and the device should not
// change between the two calls.
class Checker {
 public:
  explicit Checker(MainDialog& dialog) : dialog_(dialog), device_(dialog.CurrentDevice()) {
    portInUse_ = PageInUse(dialog, PageId::kPort);
    // Without the PORT page port_ keeps its defaults, which say nothing about the pins. Code that
    // calls IsOutput or HasPullUp therefore tests portInUse_ first.
    if (portInUse_) port_ = PortSettings::Unpack(dialog.page(PageId::kPort).SettingsRecord());
  }

  std::vector<Finding> Run() {
    // Fills records_ as well as returning the claims, so it has to run before Figures, which looks
    // the records up there.
    claims_ = CollectPinClaims(dialog_, &records_);
    const std::vector<PinClaim>& claims = claims_;
    figures_ = Figures();
    if (portInUse_) {
      for (const PinClaim& claim : claims) CheckDirection(claim);
    } else if (!claims.empty()) {
      // One note stands for all the claims. With no claims there is no direction to check, so
      // nothing is reported.
      Add(FindingLevel::kInfo, "port-not-used", PageId::kFunction, RowOf(PageId::kPort).checkId,
          Tr("没有使用PORT页,各功能引脚的方向与上拉未检查"));
    }
    CheckConflicts(claims);
    CheckAsyncTimer2OnM8();
    CheckSpiSlaveSelect();
    CheckTwi();
    CheckFigures();
    // Moves the list out of the member, so Pins gets the findings back as a parameter instead of
    // reading findings_.
    return std::move(findings_);
  }

  // The package's pins with their users, after Run: the claims in claim order, then the
  // PORT page's outputs and pulled-up inputs, and the ADC's reference pin.
  std::vector<ChipPin> Pins(const std::vector<Finding>& findings) const {
    std::vector<ChipPin> pins = EmptyPackage(device_);
    auto at = [&](PortPin pin) -> ChipPin& {
      // The pin must exist on the package: PackagePin gives 0 for one that does not, and the index
      // would wrap around.
      return pins[static_cast<std::size_t>(PackagePin(pin, device_) - 1)];
    };
    for (const PinClaim& c : claims_) {
      at(c.pin).users.push_back(UserOf(c));
    }
    // A plain input without pull-up adds no user, so a pin that no page claims and the PORT page
    // leaves that way stays kUnused.
    if (portInUse_) {
      for (ChipPin& p : pins) {
        if (!p.port) continue;
        if (IsOutput(*p.port)) {
          p.users.push_back(
              {"PORT", Title(PageId::kPort),
               Bit(PortSettings::kPortA, *p.port) ? Tr("输出高电平") : Tr("输出低电平"),
               PinKind::kOutput});
        } else if (HasPullUp(*p.port)) {
          p.users.push_back({"PORT", Title(PageId::kPort), Tr("输入(上拉)"), PinKind::kInput});
        }
      }
    }
    // AREF is no port pin, so no claim can carry it, and it is found by name instead. If the ADC's
    // record was not read, the pin is described as the reference with a capacitor, not as an
    // external input.
    if (PageInUse(dialog_, PageId::kAdc)) {
      auto adc = records_.find(PageId::kAdc);
      const bool external =
          adc != records_.end() && AdcSettings::Unpack(adc->second).reference == 0;
      for (ChipPin& p : pins) {
        if (p.name != "AREF") continue;
        p.users.push_back({"AREF", Title(PageId::kAdc),
                           external ? Tr("外部参考电压输入") : Tr("参考电压(外接电容)"),
                           PinKind::kAnalog});
      }
    }
    for (ChipPin& p : pins) {
      // Claims were added before the PORT entries, so a peripheral's colour wins over that of the
      // PORT page.
      if (!p.users.empty()) p.kind = p.users.front().kind;
    }
    for (const Finding& f : findings) {
      if (!f.pin || f.level == FindingLevel::kInfo) continue;
      ChipPin& p = at(*f.pin);
      // FindingLevel lists the most severe level first, so the smaller value is the worse one: a
      // warning followed by an error ends as kError, and an error followed by a warning stays
      // kError.
      if (!p.worst || f.level < *p.worst) p.worst = f.level;
    }
    return pins;
  }

 private:
  void Add(FindingLevel level, const char* code, PageId page, int control, std::string message,
           std::optional<PortPin> pin = std::nullopt) {
    findings_.push_back({level, code, Title(page), control, std::move(message), pin});
  }

  // How the pinout names and colours a claim.
  static PinUser UserOf(const PinClaim& c) {
    struct Look {
      const char* how;
      PinKind kind;
    };
    // kOutputIf has no branch of its own and is drawn as an output, like kOutput.
    Look look = c.need == PinNeed::kInput    ? Look{Tr("输入"), PinKind::kInput}
                : c.need == PinNeed::kAnalog ? Look{Tr("模拟输入"), PinKind::kAnalog}
                : c.need == PinNeed::kTaken  ? Look{Tr("由外设接管"), PinKind::kBus}
                                             : Look{Tr("输出"), PinKind::kOutput};
    return {PinFunctionName(c.function), Title(c.page), look.how, look.kind};
  }

  std::string PinText(PortPin pin) const {
    return Format(Tr("%s(第%d脚)"), PinName(pin).c_str(), PackagePin(pin, device_));
  }
  // Reads a pin's bit from one family of registers, where first is the family's port A register
  // and those of B, C and D follow it in order. For PB3 (port 1, bit 3) and kDdrA it takes
  // values[kDdrA + 1] and shifts it right by 3, so a register value of 0x08 gives true.
  bool Bit(PortSettings::Register first, PortPin pin) const {
    return ((port_.values[first + static_cast<std::size_t>(pin.port)] >> pin.bit) & 1u) != 0;
  }
  bool IsOutput(PortPin pin) const { return Bit(PortSettings::kDdrA, pin); }
  // The PORT bit has two meanings: the driven level on an output, the pull-up on an input. It
  // counts as a pull-up only while the direction bit is clear.
  bool HasPullUp(PortPin pin) const { return !IsOutput(pin) && Bit(PortSettings::kPortA, pin); }
  static int DdrBox(PortPin pin) {
    auto reg = static_cast<PortSettings::Register>(PortSettings::kDdrA + pin.port);
    return PortPage::RowStart(reg) + 7 - pin.bit;
  }

  // Holds one claim against the PORT page's direction for its pin; it is called only while that
  // page is in use.
  void CheckDirection(const PinClaim& c) {
    const char* name = PinFunctionName(c.function);
    std::string pin = PinText(c.pin);
    switch (c.need) {
      case PinNeed::kOutput:
      case PinNeed::kOutputIf:
        if (!IsOutput(c.pin)) {
          // A firm need for an output is an error, a conditional one (kOutputIf) only a warning.
          // The claim's code also picks the wording: anything other than "oc-pin-input" is worded
          // as an SPI signal, so a new kind of output claim needs a text of its own here.
          Add(c.need == PinNeed::kOutput ? FindingLevel::kError : FindingLevel::kWarning, c.code,
              c.page, c.control,
              Format(std::string(c.code) == "oc-pin-input"
                         ? Tr("%s已设置为输出,但其引脚%s在PORT页为输入,波形不会出现在引脚上")
                         : Tr("SPI的%s须为输出,但其引脚%s在PORT页为输入,信号不会出现在引脚上"),
                     name, pin.c_str()),
              c.pin);
        }
        break;
      case PinNeed::kInput:
        if (IsOutput(c.pin)) {
          Add(FindingLevel::kWarning, "input-pin-output", c.page, c.control,
              Format(
                  Tr("%s引脚%s在PORT页设为输出,外部信号会与端口输出冲突(有意由软件驱动时可忽略)"),
                  name, pin.c_str()),
              c.pin);
        }
        break;
      case PinNeed::kAnalog:
        if (IsOutput(c.pin)) {
          Add(FindingLevel::kWarning, "analog-pin-output", c.page, c.control,
              Format(Tr("模拟输入%s的引脚%s在PORT页设为输出"), name, pin.c_str()), c.pin);
        } else if (HasPullUp(c.pin)) {
          // Reached only for an input, so an analog pin gets one finding at most: direction first,
          // pull-up second.
          Add(FindingLevel::kWarning, "analog-pullup", c.page, c.control,
              Format(Tr("模拟输入%s的引脚%s在PORT页开了上拉电阻,会改变输入电压"), name,
                     pin.c_str()),
              c.pin);
        }
        break;
      // The peripheral takes the pin over, so the PORT page's direction is not held against it.
      case PinNeed::kTaken:
        break;
    }
  }

  // Two functions that want one pin at once; an error where one of them drives it.
  void CheckConflicts(const std::vector<PinClaim>& claims) {
    // Grouping by pin gives one finding for each shared pin, however many functions want it, and
    // orders the findings by pin. Within a pin the claims keep their order.
    std::map<PortPin, std::vector<const PinClaim*>> byPin;
    for (const PinClaim& c : claims) byPin[c.pin].push_back(&c);
    for (const auto& [pin, on] : byPin) {
      if (on.size() < 2) continue;
      bool drives = false;
      std::string names;
      for (const PinClaim* c : on) {
        // An output and an analog input on one pin make an error, because one side drives it; two
        // inputs that merely share a pin make a warning.
        drives = drives || c->need == PinNeed::kOutput || c->need == PinNeed::kOutputIf ||
                 c->need == PinNeed::kTaken;
        if (!names.empty()) names += Tr("、");
        names += Format(Tr("%s(%s)"), PinFunctionName(c->function), TitleText(Title(c->page)));
      }
      // The finding is filed under the second claimant's page and control, while the message names
      // every function on the pin.
      Add(drives ? FindingLevel::kError : FindingLevel::kWarning, "pin-conflict", on[1]->page,
          on[1]->control, Format(Tr("引脚%s同时被%s使用"), PinText(pin).c_str(), names.c_str()),
          pin);
    }
  }

  // Gives null for a page that is not in use, so callers can test for use and reach the page in
  // one step.
  Page* InUse(PageId id) { return PageInUse(dialog_, id) ? &dialog_.page(id) : nullptr; }

  // A master's SS that is an input must stay high: a low level there turns the master
  // into a slave. Floating (no pull-up, no output) it may read low at any time.
  void CheckSpiSlaveSelect() {
    Page* spi = InUse(PageId::kSpi);
    if (spi == nullptr || !portInUse_) return;
    SpiSettings s = SpiSettings::Unpack(spi->SettingsRecord());
    auto ss = PinOf(PinFunction::kSs, device_);
    // Only an enabled master is concerned (role 0 is the slave). An SS pin that is an output or
    // has its pull-up on raises no finding.
    if (s.spiEnable == 0 || s.role == 0 || !ss || IsOutput(*ss) || HasPullUp(*ss)) return;
    Add(FindingLevel::kWarning, "spi-ss-floating", PageId::kSpi, SpiPage::kMasterRadio,
        Format(Tr("SPI主机的SS引脚%s在PORT页为输入且没有上拉,SS为低时主机会变为从机"),
               PinText(*ss).c_str()),
        *ss);
  }

  // SDA and SCL: driven low by the port until twi_init, or held up only by the weak
  // internal pull-ups; and the data sheet's lowest TWBR for a master.
  void CheckTwi() {
    Page* twi = InUse(PageId::kTwi);
    if (twi == nullptr) return;
    // Done before the early return below because it needs neither the PORT page nor its pins. A
    // TWBR of 9 is reported, 10 is not.
    for (const auto& [page, f] : figures_) {
      if (f.kind == FigureKind::kTwbr && f.value < 10) {
        Add(FindingLevel::kWarning, "twi-twbr-low", page, f.control,
            Format(Tr("TWBR为%d,主机模式下TWBR应不小于10"), static_cast<int>(f.value)));
      }
    }
    TwiSettings s = TwiSettings::Unpack(twi->SettingsRecord());
    if (s.twen == 0 || !portInUse_) return;
    int pullUps = 0;
    for (PinFunction f : {PinFunction::kScl, PinFunction::kSda}) {
      PortPin pin = *PinOf(f, device_);
      // Output with the PORT bit clear means a driven low level. An output driving high is not
      // reported here, and it does not count as a pull-up below either.
      if (IsOutput(pin) && !Bit(PortSettings::kPortA, pin)) {
        Add(FindingLevel::kWarning, "twi-pin-driven-low", PageId::kTwi, TwiPage::kEnableCheck,
            Format(Tr("%s引脚%s在PORT页为输出低电平,twi_init之前总线被拉低"), PinFunctionName(f),
                   PinText(pin).c_str()),
            pin);
      }
      pullUps += HasPullUp(pin) ? 1 : 0;
    }
    // Reported only when both lines are pulled up internally. It is a hint about bus speed and
    // length, so it stays at the info level and does not affect the exit status.
    if (pullUps == 2) {
      Add(FindingLevel::kInfo, "twi-internal-pullup", PageId::kTwi, TwiPage::kEnableCheck,
          Tr("SDA与SCL只靠内部上拉电阻(约20~50千欧),总线较慢或较长时请外接上拉电阻(如4.7千欧)"));
    }
  }

  // The ATmega8's TOSC1/TOSC2 are its XTAL1/XTAL2: a 32 kHz crystal there leaves the CPU
  // only the internal RC oscillator.
  void CheckAsyncTimer2OnM8() {
    if (!device_.toscOnCrystalPins || !PageInUse(dialog_, PageId::kTimer2)) return;
    Page& timer2 = dialog_.page(PageId::kTimer2);
    if (!timer2.IsChecked(Timer2Page::kAsyncCheck)) return;
    // The frequency is compared as text, so the constants must be spelled as the crystal list
    // spells them: "8.0000" matches, "8" would not.
    std::string crystal = dialog_.SelectedText(MainDialog::kCrystalList);
    bool internalRc = false;
    for (const char* rc : kInternalRcCrystals) internalRc = internalRc || crystal == rc;
    // Both cases share one code but differ in level. At an RC frequency the setup can work if the
    // fuses select that oscillator, so it is a warning; at any other frequency the CPU needs the
    // same two pins for its crystal, so it is an error.
    if (internalRc) {
      Add(FindingLevel::kWarning, "tosc-is-xtal", PageId::kTimer2, Timer2Page::kAsyncCheck,
          Format(Tr("M8的TOSC1/TOSC2即XTAL1/XTAL2:异步时钟只在熔丝选择内部%s MHz RC振荡器时可用"),
                 crystal.c_str()),
          PinOf(PinFunction::kTosc1, device_));
    } else {
      Add(FindingLevel::kError, "tosc-is-xtal", PageId::kTimer2, Timer2Page::kAsyncCheck,
          Format(Tr("M8的TOSC1/TOSC2即XTAL1/XTAL2:%s MHz不是内部RC振荡器的频率,晶振与异步时钟"
                    "不能同时接在这两个引脚上"),
                 crystal.c_str()),
          PinOf(PinFunction::kTosc1, device_));
    }
  }

  // The figures of the pages in use, as their texts show them, in table order, from the
  // records the claims read.
  std::vector<std::pair<PageId, PageFigure>> Figures() {
    std::vector<std::pair<PageId, PageFigure>> figures;
    double mhz = dialog_.CrystalMhz();
    for (const PageRow& row : kPageTable) {
      if (row.figures == nullptr || !PageInUse(dialog_, row.id)) continue;
      auto read = records_.find(row.id);
      // A page whose record the claims did not read is asked for it here, so its figures are still
      // checked.
      Bytes record = read != records_.end() ? read->second : dialog_.page(row.id).SettingsRecord();
      for (const PageFigure& f : row.figures(record, mhz, device_)) {
        figures.emplace_back(row.id, f);
      }
    }
    return figures;
  }

  void CheckFigures() {
    for (const auto& [page, f] : figures_) {
      // The limit itself passes: 5.0 gives no finding, 5.1 does.
      if (f.kind == FigureKind::kNearestError && f.value > 5.0) {
        Add(FindingLevel::kWarning, "figure-error", page, f.control,
            Format(Tr("能达到的最接近值与要求相差%.3f%%(超过5%%)"), f.value));
      }
    }
    // A receiver tolerates about 2 % of baud-rate error in all; beyond 4.5 % frames fail.
    Page* usart = InUse(PageId::kUsart);
    // A baud text with no rate in it keeps the UBRR of the rate before: no rate was asked.
    if (usart != nullptr && !WantedBaud(usart->Text(UsartPage::kBaudCombo))) {
      Add(FindingLevel::kError, "baud-not-a-rate", PageId::kUsart, UsartPage::kBaudCombo,
          Tr("波特率一栏不是大于0的速率,UBRR仍是之前的值"));
    }
    for (const auto& [page, f] : figures_) {
      // The larger limit is tested first, so each figure gives one finding at most: 5.0 is an
      // error, 3.5 falls through to the warning, and exactly 2.0 gives nothing.
      if (f.kind != FigureKind::kBaudError) continue;
      if (f.value > 4.5) {
        Add(FindingLevel::kError, "baud-error", page, f.control,
            Format(Tr("波特率误差%.2f%%超过4.5%%,通信会出错"), f.value));
      } else if (f.value > 2.0) {
        Add(FindingLevel::kWarning, "baud-error", page, f.control,
            Format(Tr("波特率误差%.2f%%超过2%%,通信可能不可靠"), f.value));
      }
    }
  }

  MainDialog& dialog_;
  const Device& device_;
  bool portInUse_ = false;
  PortSettings port_;
  // Filled by Add in the order the checks run, and emptied when Run returns.
  std::vector<Finding> findings_;
  std::vector<PinClaim> claims_;
  std::map<PageId, Bytes> records_;  // as the pin claims read them
  std::vector<std::pair<PageId, PageFigure>> figures_;
};

}  // namespace

std::vector<Finding> CheckConfiguration(MainDialog& dialog) {
  return Checker(dialog).Run();
}

CheckReport CheckWithPins(MainDialog& dialog) {
  Checker checker(dialog);
  CheckReport report;
  // Run comes first because it gathers the claims and records that Pins draws from; both halves of
  // the report thus describe the same state of the pages.
  report.findings = checker.Run();
  report.pins = checker.Pins(report.findings);
  return report;
}

// Puts one error for each damaged page first, then the ordinary findings except those filed under
// a damaged page. With the TWI page damaged, its TWBR warning is dropped, as it would describe
// defaults, while findings about other pages stay.
std::vector<Finding> CheckConfiguration(MainDialog& dialog, const std::vector<PageId>& damaged) {
  std::vector<Finding> findings;
  for (PageId id : damaged) {
    // Control 0, since no single control on the page is to blame.
    findings.push_back({FindingLevel::kError, "record-damaged", RowOf(id).title, 0,
                        Tr("设置文件中该页的记录已损坏,无法检查该页的设置")});
  }
  for (Finding& f : CheckConfiguration(dialog)) {
    // Findings carry titles, not ids, so pages are matched by title.
    bool ofDamaged = std::any_of(damaged.begin(), damaged.end(),
                                 [&f](PageId id) { return f.page == RowOf(id).title; });
    if (!ofDamaged) findings.push_back(std::move(f));
  }
  return findings;
}

const char* FindingLevelName(FindingLevel level) {
  return level == FindingLevel::kError     ? "error"
         : level == FindingLevel::kWarning ? "warning"
                                           : "info";
}

// Only the page title and the message follow the interface's language; the level, code and control
// number stay the same, so scripts can rely on them.
std::string FindingLine(const Finding& f) {
  return Format("%s\t%s\t%s\t%d\t%s", FindingLevelName(f.level), f.code.c_str(),
                TitleText(f.page.c_str()), f.control, f.message.c_str());
}

int CheckExitStatus(const std::vector<Finding>& findings) {
  int status = 0;
  for (const Finding& f : findings) {
    // Nothing outranks an error, so the scan stops here. A warning has to go on, since an error
    // may follow: warning, info, error gives 4, while warning, info gives 3.
    if (f.level == FindingLevel::kError) return 4;
    if (f.level == FindingLevel::kWarning) status = 3;
  }
  return status;
}

}  // namespace megainit
