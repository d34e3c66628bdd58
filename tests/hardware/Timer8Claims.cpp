// The Timer0 and Timer2 pages: the mode, output, clock and FOC choices are TCCRn's
// fields, the two register edits TCNTn and OCRn, the interrupt boxes TIMSK's bits, AS2
// ASSR's; the result line, duty line and PWM box are the timer's figures.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "hardware/HardwarePage.h"
#include "hardware/SimavrLimits.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer2/Timer2Page.h"

namespace megainit::test {
namespace {

// Control ids both pages share, and Timer2's asynchronous clock.
constexpr int kModeList = Timer8Page::kModeList;
constexpr int kOutputList = Timer8Page::kOutputList;
constexpr int kOverflowBox = Timer8Page::kOverflowCheck;
constexpr int kCompareBox = Timer8Page::kCompareCheck;
constexpr int kForceBox = Timer8Page::kForceCheck;
constexpr int kClockList = Timer8Page::kClockList;
constexpr int kUnitList = Timer8Page::kUnitList;
constexpr int kTimeEdit = Timer8Page::kTimeEdit;
constexpr int kInfoBox = Timer8Page::kInfoBox;
constexpr int kResultLine = Timer8Page::kResultLine;
constexpr int kPwmBox = Timer8Page::kPwmBox;
constexpr int kDutyLine = Timer8Page::kDutyLine;
constexpr int kAsyncBox = Timer2Page::kAsyncCheck;
constexpr int kToscEdit = Timer2Page::kToscEdit;
constexpr int kToscUnitList = Timer2Page::kToscUnitList;

struct Timer8 {
  const char* title;
  std::string n;  // the timer's digit in register, bit and vector names
  int tcntEdit;
  int ocrEdit;
  bool async;
};
const Timer8 kTimer0{"Timer0", "0", Timer0Page::kTcntEdit, Timer0Page::kOcrEdit, false};
const Timer8 kTimer2{"Timer2", "2", Timer2Page::kTcntEdit, Timer2Page::kOcrEdit, true};

std::vector<RegisterClaim> Registers(const LoadedPage& v, const Timer8& t) {
  const Dialog& page = v.page;
  RegisterClaims claims(v.header, t.title);
  std::string tccr = "TCCR" + t.n;
  if (int mode = SelectionOf(page, kModeList); mode >= 0) {
    claims.Bit(tccr, "WGM" + t.n + "0", mode == 1 || mode == 3, Shown(page, kModeList));
    claims.Bit(tccr, "WGM" + t.n + "1", mode == 2 || mode == 3, Shown(page, kModeList));
  }
  if (int output = SelectionOf(page, kOutputList); output >= 0) {
    claims.Field(tccr, {"COM" + t.n + "0", "COM" + t.n + "1"}, output, Shown(page, kOutputList));
  }
  if (int clock = SelectionOf(page, kClockList); clock >= 0) {
    claims.Field(tccr, {"CS" + t.n + "0", "CS" + t.n + "1", "CS" + t.n + "2"}, clock,
                 Shown(page, kClockList));
  }
  claims.Bit(tccr, "FOC" + t.n, page.IsChecked(kForceBox), Shown(page, kForceBox));
  if (std::optional<int> tcnt = RegisterEdit(page, t.tcntEdit)) {
    claims.Byte("TCNT" + t.n, *tcnt, Shown(page, t.tcntEdit));
  }
  if (std::optional<int> ocr = RegisterEdit(page, t.ocrEdit)) {
    claims.Byte("OCR" + t.n, *ocr, Shown(page, t.ocrEdit));
  }
  claims.Bit("TIMSK", "TOIE" + t.n, page.IsChecked(kOverflowBox), Shown(page, kOverflowBox));
  claims.Bit("TIMSK", "OCIE" + t.n, page.IsChecked(kCompareBox), Shown(page, kCompareBox));
  if (t.async) claims.Bit("ASSR", "AS2", page.IsChecked(kAsyncBox), Shown(page, kAsyncBox));
  return claims.Take();
}

// The timer clock in front of the prescaler, in Hz, and whether it is TOSC1's.
std::optional<std::pair<double, bool>> TimerClock(const LoadedPage& v, const Timer8& t) {
  if (!t.async || !v.page.IsChecked(kAsyncBox)) return std::pair{double(v.crystalHz), false};
  static const double kUnits[] = {1, 1e3, 1e6};  // "Hz", "KHz", "MHz"
  int unit = SelectionOf(v.page, kToscUnitList);
  const std::string& text = v.page.Text(kToscEdit);
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (unit < 0 || end == text.c_str() || *end != '\0') return std::nullopt;
  double hz = std::trunc(value * kUnits[unit]);
  if (!(hz >= 1)) return std::nullopt;
  return std::pair{hz, true};
}

std::vector<TimingClaim> Timings(const LoadedPage& v, const Timer8& t) {
  const Dialog& page = v.page;
  int mode = SelectionOf(page, kModeList);
  int output = SelectionOf(page, kOutputList);
  int clock = SelectionOf(page, kClockList);
  // The clock items of the prescaler are the division factors themselves.
  std::optional<double> divider = DividerOf(page, kClockList);
  if (mode < 0 || output < 0 || !divider) return {};
  std::optional<std::pair<double, bool>> timerClock = TimerClock(v, t);
  if (!timerClock) return {};

  TimerSetup setup;
  setup.timer = t.n[0];
  setup.device = v.device;
  static const TimerMode kModes[] = {TimerMode::kNormal, TimerMode::kPhaseCorrectPwm,
                                     TimerMode::kCtc, TimerMode::kFastPwm};
  setup.mode = kModes[mode];
  setup.wgm = mode;
  setup.clockSource = clock;
  setup.asyncHz = timerClock->second ? timerClock->first : 0;
  setup.ocr = RegisterEdit(page, t.ocrEdit).value_or(0);
  setup.reload = RegisterEdit(page, t.tcntEdit).value_or(0);

  TimingClaim base;
  base.page = t.title;
  base.timer = t.n[0];
  base.countCycles = *divider * v.crystalHz / timerClock->first;
  base.mode = mode;
  base.output = output;
  base.ocr = setup.ocr;
  base.tcnt = v.header.Address("TCNT" + t.n).value_or(0);
  std::vector<TimingClaim> claims;
  auto add = [&](Figure kind, std::string figure, int shownId, ShownFigure time, double factor,
                 const char* vector) {
    TimingClaim c = base;
    c.kind = kind;
    c.figure = std::move(figure);
    c.shown = Shown(page, shownId);
    c.seconds = time.value;
    c.tolerance = time.tolerance;
    c.factor = factor;
    if (vector != nullptr) c.vector = v.header.Vector("TIMER" + t.n + vector).value_or(-1);
    c.skip = SimavrLimit(setup, kind);
    claims.push_back(std::move(c));
  };
  std::string oc = "OC" + t.n;
  if (mode == 0 && output == 1) {
    // "      此时无论TCNTn与OCRn赋什么值都产生\r周期为%.3f us\r..." (FOCn clear): the pin
    // toggles at every pass of OCRn, once in 256 counts.
    if (auto period = ShownNumber(page.Text(kInfoBox), "都产生\r周期为([0-9.]+) us", 1e-6)) {
      add(Figure::kTogglePeriod, oc + " toggle period (information box)", kInfoBox, *period, 1,
          nullptr);
    }
    // "      OCRn取0xFF,每次溢出时OCn取反,产生\r周期为%.3f us\r..." (TOIEn ticked): the pin
    // toggles at every overflow, two toggles a period.
    if (auto period = ShownNumber(page.Text(kInfoBox), "取反,产生\r周期为([0-9.]+) us", 1e-6)) {
      add(Figure::kReloadTogglePeriod, oc + " toggle period with the reload (information box)",
          kInfoBox, *period, 2, "_OVF");
    }
  }
  if (mode == 0) {
    if (std::optional<ShownFigure> time = ParseResultLine(page.Text(kResultLine))) {
      add(Figure::kOverflowInterval, "overflow interval", kResultLine, *time, 1, "_OVF");
      // Without the handler's reload only the first interval is the page's, and simavr
      // starts that one from 0.
      if (!page.IsChecked(kOverflowBox) && claims.back().skip.empty()) {
        claims.back().skip = kStoppedTcntLimit;
      }
    }
  } else if (mode == 2) {
    if (std::optional<ShownFigure> time = ParseResultLine(page.Text(kResultLine))) {
      if (output == 1)
        add(Figure::kTogglePeriod, oc + " toggle period", kResultLine, *time, 1, nullptr);
      // Two matches make one period of the wave the page describes.
      if (page.IsChecked(kCompareBox)) {
        add(Figure::kCompareInterval, "2 × compare interrupt interval", kResultLine, *time, 2,
            "_COMP");
      }
    }
  } else if (output >= 2) {
    if (auto duty = ParseDutyLine(page.Text(kDutyLine))) {
      add(Figure::kPwmPeriod, oc + " PWM period", kDutyLine, duty->second, 1, nullptr);
      add(Figure::kPwmHighTime, oc + " PWM high time", kDutyLine, duty->first, 1, nullptr);
    }
    if (std::optional<ShownFigure> period = ParsePwmBox(page.Text(kPwmBox))) {
      add(Figure::kPwmPeriod, oc + " PWM frequency", kPwmBox, *period, 1, nullptr);
    }
  }
  return claims;
}

}  // namespace

std::vector<RegisterClaim> Timer0RegisterClaims(const LoadedPage& view) {
  return Registers(view, kTimer0);
}
std::vector<RegisterClaim> Timer2RegisterClaims(const LoadedPage& view) {
  return Registers(view, kTimer2);
}
std::vector<TimingClaim> Timer0Timings(const LoadedPage& view) {
  return Timings(view, kTimer0);
}
std::vector<TimingClaim> Timer2Timings(const LoadedPage& view) {
  return Timings(view, kTimer2);
}

// What a user types for the time: mostly something within the range the information box
// shows (one count to 256 counts in normal mode, the CTC range in CTC mode), in the unit
// the list shows; otherwise any number.
std::optional<std::string> TimerTyped(const Dialog& page, int edit, Rng& rng) {
  if (edit != kTimeEdit || rng() % 4 == 0) return std::nullopt;
  int unit = SelectionOf(page, kUnitList);
  if (unit < 0) return std::nullopt;
  static const std::regex kStep("单步间隔([0-9.]+) us");
  static const std::regex kCtcRange("时间间隔范围为([0-9.]+) us ~ ([0-9.]+) us");
  const std::string& info = page.Text(kInfoBox);
  std::smatch m;
  double shortest = 0, longest = 0;  // us
  if (std::regex_search(info, m, kCtcRange)) {
    shortest = std::stod(m[1]);
    longest = std::stod(m[2]);
  } else if (std::regex_search(info, m, kStep)) {
    shortest = std::stod(m[1]);
    longest = 256 * shortest;
  }
  if (!(shortest > 0) || !(longest >= shortest)) return std::nullopt;
  double us =
      shortest * std::pow(longest / shortest, std::uniform_real_distribution<double>(0, 1)(rng));
  // us, ms; Hz, KHz, MHz as the frequency of that period
  static const double kScale[] = {1, 1e-3, 1e6, 1e3, 1};
  double value = unit < 2 ? us * kScale[unit] : kScale[unit] / us;
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

// Watch crystals are what TOSC1 usually carries: typed in the unit the list shows.
std::optional<std::string> Timer2Typed(const Dialog& page, int edit, Rng& rng) {
  if (edit != kToscEdit) return TimerTyped(page, edit, rng);
  if (rng() % 2 != 0) return std::nullopt;
  static const char* kWatchCrystal[] = {"32768", "32.768", "0.032768"};
  int unit = SelectionOf(page, kToscUnitList);
  return unit < 0 ? std::nullopt : std::optional<std::string>(kWatchCrystal[unit]);
}

}  // namespace megainit::test
