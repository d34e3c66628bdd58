// The Timer1 page: the mode is WGM13:0 across TCCR1A and TCCR1B, the output lists COM1A
// and COM1B, the clock list CS12:0, the boxes FOC1A/B, ICNC1, ICES1 and the four TIMSK
// enables, the eight register edits the bytes of TCNT1, OCR1A, OCR1B and ICR1. Its result
// line and duty texts are the timer's figures.
#include <cmath>
#include <cstdio>
#include <regex>

#include "hardware/HardwarePage.h"
#include "hardware/SimavrLimits.h"
#include "peripherals/timer1/Timer1Page.h"

namespace megainit::test {
namespace {

using P = Timer1Page;

// A 16-bit register from its two edits.
std::optional<int> Word(const Dialog& page, int highEdit, int lowEdit) {
  std::optional<int> high = RegisterEdit(page, highEdit), low = RegisterEdit(page, lowEdit);
  if (!high || !low) return std::nullopt;
  return *high << 8 | *low;
}

TimerMode ModeOf(int wgm) {
  switch (wgm) {
    case 0:
      return TimerMode::kNormal;
    case 4:
    case 12:
      return TimerMode::kCtc;
    case 5:
    case 6:
    case 7:
    case 14:
    case 15:
      return TimerMode::kFastPwm;
    default:
      return TimerMode::kPhaseCorrectPwm;  // 1-3, 8-11; 13 is reserved
  }
}

// TOP of a mode, from the page's registers where a register holds it.
int TopOf(int wgm, int ocr1a, int icr1) {
  switch (wgm) {
    case 1:
    case 5:
      return 0xFF;
    case 2:
    case 6:
      return 0x1FF;
    case 3:
    case 7:
      return 0x3FF;
    case 4:
    case 9:
    case 11:
    case 15:
      return ocr1a;
    case 8:
    case 10:
    case 12:
    case 14:
      return icr1;
    default:
      return 0xFFFF;
  }
}

// One channel's duty text: "A占空比:%.3f%%,周期:%.3f us,高:%.3f us\r" and the ms and s
// forms. The period and the high time, each in seconds.
std::optional<std::pair<ShownFigure, ShownFigure>> DutyOf(const std::string& box, char channel) {
  std::string form =
      std::string(1, channel) + "占空比:[0-9.]+%,周期:([0-9.]+) (us|ms|s),高:([0-9.]+) (us|ms)\r";
  std::smatch m;
  if (!std::regex_search(box, m, std::regex(form))) return std::nullopt;
  auto scale = [](const std::string& unit) {
    return unit == "us" ? 1e-6 : unit == "ms" ? 1e-3 : 1.0;
  };
  std::optional<ShownFigure> period = ShownNumber(m[1].str(), "([0-9.]+)", scale(m[2].str()));
  std::optional<ShownFigure> high = ShownNumber(m[3].str(), "([0-9.]+)", scale(m[4].str()));
  if (!period) return std::nullopt;
  return std::pair{high.value_or(ShownFigure{0, 0}), *period};
}

}  // namespace

std::vector<RegisterClaim> Timer1RegisterClaims(const LoadedPage& view) {
  const Dialog& page = view.page;
  RegisterClaims claims(view.header, "Timer1");
  if (int mode = SelectionOf(page, P::kModeList); mode >= 0) {
    std::string shown = Shown(page, P::kModeList);
    claims.Field("TCCR1A", {"WGM10", "WGM11"}, mode & 3, shown);
    claims.Field("TCCR1B", {"WGM12", "WGM13"}, mode >> 2, shown);
  }
  if (int a = SelectionOf(page, P::kOutputAList); a >= 0) {
    claims.Field("TCCR1A", {"COM1A0", "COM1A1"}, a, Shown(page, P::kOutputAList));
  }
  if (int b = SelectionOf(page, P::kOutputBList); b >= 0) {
    claims.Field("TCCR1A", {"COM1B0", "COM1B1"}, b, Shown(page, P::kOutputBList));
  }
  if (int clock = SelectionOf(page, P::kClockList); clock >= 0) {
    claims.Field("TCCR1B", {"CS10", "CS11", "CS12"}, clock, Shown(page, P::kClockList));
  }
  struct Box {
    int id;
    const char* reg;
    const char* bit;
  };
  for (Box box : {Box{P::kFoc1aCheck, "TCCR1A", "FOC1A"}, Box{P::kFoc1bCheck, "TCCR1A", "FOC1B"},
                  Box{P::kIcnc1Check, "TCCR1B", "ICNC1"}, Box{P::kIces1Check, "TCCR1B", "ICES1"},
                  Box{P::kTicie1Check, "TIMSK", "TICIE1"}, Box{P::kOcie1aCheck, "TIMSK", "OCIE1A"},
                  Box{P::kOcie1bCheck, "TIMSK", "OCIE1B"}, Box{P::kToie1Check, "TIMSK", "TOIE1"}}) {
    claims.Bit(box.reg, box.bit, page.IsChecked(box.id), Shown(page, box.id));
  }
  struct Edit {
    int id;
    const char* reg;
  };
  for (Edit edit : {Edit{P::kTcnt1hEdit, "TCNT1H"}, Edit{P::kTcnt1lEdit, "TCNT1L"},
                    Edit{P::kOcr1ahEdit, "OCR1AH"}, Edit{P::kOcr1alEdit, "OCR1AL"},
                    Edit{P::kOcr1bhEdit, "OCR1BH"}, Edit{P::kOcr1blEdit, "OCR1BL"},
                    Edit{P::kIcr1hEdit, "ICR1H"}, Edit{P::kIcr1lEdit, "ICR1L"}}) {
    if (std::optional<int> value = RegisterEdit(page, edit.id)) {
      claims.Byte(edit.reg, *value, Shown(page, edit.id));
    }
  }
  return claims.Take();
}

std::vector<TimingClaim> Timer1Timings(const LoadedPage& view) {
  const Dialog& page = view.page;
  int wgm = SelectionOf(page, P::kModeList);
  int clock = SelectionOf(page, P::kClockList);
  int actionA = SelectionOf(page, P::kOutputAList), actionB = SelectionOf(page, P::kOutputBList);
  // The prescaler items are the division factors themselves; the T1 pin has none.
  std::optional<double> divider = DividerOf(page, P::kClockList);
  if (wgm < 0 || wgm == 13 || !divider || actionA < 0 || actionB < 0) return {};
  std::optional<int> tcnt1 = Word(page, P::kTcnt1hEdit, P::kTcnt1lEdit);
  std::optional<int> ocr1a = Word(page, P::kOcr1ahEdit, P::kOcr1alEdit);
  std::optional<int> ocr1b = Word(page, P::kOcr1bhEdit, P::kOcr1blEdit);
  std::optional<int> icr1 = Word(page, P::kIcr1hEdit, P::kIcr1lEdit);
  if (!tcnt1 || !ocr1a || !ocr1b || !icr1) return {};

  TimerSetup setup;
  setup.timer = '1';
  setup.device = view.device;
  setup.mode = ModeOf(wgm);
  setup.wgm = wgm;
  setup.clockSource = clock;
  setup.top = TopOf(wgm, *ocr1a, *icr1);
  setup.reload = *tcnt1;
  setup.maxCount = 0xFFFF;

  TimingClaim base;
  base.page = "Timer1";
  base.timer = '1';
  base.countCycles = *divider;
  base.mode = wgm;
  base.tcnt = view.header.Address("TCNT1L").value_or(0);
  base.tcntHigh = view.header.Address("TCNT1H").value_or(0);
  base.maxCount = 0xFFFF;
  std::vector<TimingClaim> claims;
  auto add = [&](Figure kind, char comp, std::string figure, int shownId, ShownFigure time,
                 double factor, const char* vector) {
    TimingClaim c = base;
    c.kind = kind;
    c.comp = comp;
    c.output = comp == 'A' ? actionA : actionB;
    c.ocr = comp == 'A' ? *ocr1a : *ocr1b;
    c.figure = std::move(figure);
    c.shown = Shown(page, shownId);
    c.seconds = time.value;
    c.tolerance = time.tolerance;
    c.factor = factor;
    if (vector != nullptr) c.vector = view.header.Vector(vector).value_or(-1);
    TimerSetup forOutput = setup;
    forOutput.ocr = c.ocr;
    c.skip = SimavrLimit(forOutput, kind);
    claims.push_back(std::move(c));
  };

  std::optional<ShownFigure> result = ParseResultLine(page.Text(P::kResultLine));
  if (setup.mode == TimerMode::kNormal) {
    if (result) {
      add(Figure::kOverflowInterval, 'A', "overflow interval", P::kResultLine, *result, 1,
          "TIMER1_OVF");
      if (!page.IsChecked(P::kToie1Check) && claims.back().skip.empty()) {
        claims.back().skip = kStoppedTcntLimit;
      }
    }
  } else if (setup.mode == TimerMode::kCtc) {
    // The result line is the period of an output toggling at every match, two matches.
    if (result) {
      for (char comp : {'A', 'B'}) {
        int ocr = comp == 'A' ? *ocr1a : *ocr1b;
        int action = comp == 'A' ? actionA : actionB;
        if (action == 1 && ocr <= setup.top) {
          add(Figure::kTogglePeriod, comp, std::string("OC1") + comp + " toggle period",
              P::kResultLine, *result, 1, nullptr);
        }
      }
      if (page.IsChecked(P::kOcie1aCheck) && *ocr1a <= setup.top) {
        add(Figure::kCompareInterval, 'A', "2 × compare A interrupt interval", P::kResultLine,
            *result, 2, "TIMER1_COMPA");
      }
    }
  } else {
    // PWM: the period and high time of each output the duty box describes.
    const std::string& box = page.Text(P::kDutyBox);
    for (char comp : {'A', 'B'}) {
      int action = comp == 'A' ? actionA : actionB;
      if (action < 2) continue;
      if (auto duty = DutyOf(box, comp)) {
        std::string oc = std::string("OC1") + comp;
        add(Figure::kPwmPeriod, comp, oc + " PWM period", P::kDutyBox, duty->second, 1, nullptr);
        add(Figure::kPwmHighTime, comp, oc + " PWM high time", P::kDutyBox, duty->first, 1,
            nullptr);
        if (result) {
          add(Figure::kPwmPeriod, comp, oc + " PWM period (result line)", P::kResultLine, *result,
              1, nullptr);
        }
      }
    }
  }
  return claims;
}

// A time or frequency over the decades a 16-bit timer covers, in the unit the list shows.
std::optional<std::string> Timer1Typed(const Dialog& page, int edit, Rng& rng) {
  if (edit != P::kTimeEdit || rng() % 4 == 0) return std::nullopt;
  int unit = SelectionOf(page, P::kUnitList);  // us, ms, s, Hz, KHz, MHz
  if (unit < 0) return std::nullopt;
  double us = 2 * std::pow(1e6, std::uniform_real_distribution<double>(0, 1)(rng));
  static const double kScale[] = {1, 1e-3, 1e-6, 1e6, 1e3, 1};
  double value = unit < 3 ? us * kScale[unit] : kScale[unit] / us;
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

}  // namespace megainit::test
