// What a page shows, turned into what the chip should then hold and do: register bits
// and timing figures. The hardware suite compares them with the firmware in simavr.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hardware/AvrHeader.h"
#include "hardware/SimTrace.h"

namespace megainit::test {

// Bits of one register the page says the firmware writes.
struct RegisterClaim {
  std::string page;  // tab title
  std::string reg;   // "TCCR0"
  std::uint16_t addr = 0;
  int bit7 = -1;  // 0 or 1: the last write with bit 7 so (UCSRC and UBRRH share an address)
  std::uint8_t mask = 0;
  std::uint8_t value = 0;
  bool mayBeUnwritten = false;  // a register left at its reset value 0 also holds the claim
  std::string shown;            // which controls say so
};

// Collects register claims by bit name; bits and registers the device lacks are left
// out, as the chip has nothing there to hold them.
class RegisterClaims {
 public:
  RegisterClaims(const AvrHeader& header, std::string page) : header_(header), page_(page) {}

  void Bit(const std::string& reg, const std::string& bit, bool set, const std::string& shown);
  // Several bits holding one number, lowest bit first ("CS00", "CS01", "CS02").
  void Field(const std::string& reg, const std::vector<std::string>& bits, int value,
             const std::string& shown);
  void Byte(const std::string& reg, int value, const std::string& shown);
  // The register's claims are about its last write with bit 7 set (1) or clear (0).
  void SelectByBit7(const std::string& reg, int bit7);
  // A register the firmware need not write at all: its reset value 0 then counts.
  void MayBeUnwritten(const std::string& reg);

  std::vector<RegisterClaim> Take();

 private:
  RegisterClaim* Claim(const std::string& reg, const std::string& shown);

  const AvrHeader& header_;
  std::string page_;
  std::map<std::string, RegisterClaim> claims_;
  std::vector<std::string> order_;
};

// The registers as the firmware left them at the main loop, by avr-libc's names.
class WrittenRegisters {
 public:
  WrittenRegisters(const SimTrace& trace, const AvrHeader& header)
      : trace_(trace), header_(header) {}

  // The last value written; with bit7 0 or 1, the last one written with bit 7 so.
  std::optional<int> Value(const std::string& reg, int bit7 = -1) const;
  // One bit of it: false when the register was not written or the device lacks the bit.
  bool Bit(const std::string& reg, const std::string& bit, int bit7 = -1) const;
  // Several bits as one number, lowest bit first.
  int Field(const std::string& reg, const std::vector<std::string>& bits, int bit7 = -1) const;

 private:
  const SimTrace& trace_;
  const AvrHeader& header_;
};

// A figure the page shows that follows from registers the firmware writes by the data
// sheet's formula (a baud rate from UBRR, a bit rate from TWBR, a clock from a
// prescaler): not timed in the simulator, computed from what the firmware wrote.
struct FigureClaim {
  std::string page;
  std::string figure;  // e.g. "nearest baud rate"
  std::string shown;
  double value = 0;      // claimed, in the unit the chip function returns
  double tolerance = 0;  // relative: the claim's printed precision
  // What the chip's registers give; nullopt when they do not configure the figure.
  std::optional<double> (*chip)(const WrittenRegisters& written, double crystalHz) = nullptr;
};

enum class Figure {
  kOverflowInterval,  // between overflows, TCNT reloaded by the overflow handler
  kCompareInterval,   // between compare-match flags
  kTogglePeriod,      // of a compare output toggling on every match
  // of a compare output toggling once every overflow, TCNT reloaded by the overflow
  // handler: each toggle measured from the reload before it, as kOverflowInterval is
  kReloadTogglePeriod,
  kPwmPeriod,
  kPwmHighTime,
  kWatchdogTimeOut,  // from the firmware's last WDR to the restart
};

// A time the page claims, and where in the simulation it shows.
struct TimingClaim {
  std::string page;
  std::string figure;  // e.g. "OC2 toggle period"
  std::string shown;   // the page's text it is read from
  Figure kind = Figure::kOverflowInterval;
  double seconds = 0;    // claimed
  double tolerance = 0;  // relative: the precision the claim is printed with
  double factor = 1;     // the claim covers this many measured intervals
  char timer = '0';      // as simavr names it
  char comp = 'A';
  int vector = -1;             // the overflow or compare vector
  std::uint16_t tcnt = 0;      // data address of the counter (overflow reloads)
  std::uint16_t tcntHigh = 0;  // of its high byte, for Timer1
  int maxCount = 255;          // the counter's highest value
  double countCycles = 0;      // CPU cycles per timer count, as the page sets the timer up
  int mode = 0, output = 0;    // the page's mode and output action
  int ocr = 0;
  std::string skip;  // why it is not measured; empty: measure it
};

// A figure of the page's texts: its value (a time in seconds, a frequency as its period,
// for the timing parsers) and its relative precision. nullopt when the text is not of
// that form.
struct ShownFigure {
  double value;
  double tolerance;
};
// "产生的最接近时间为%.3f us,误差..." and the frequency forms.
std::optional<ShownFigure> ParseResultLine(const std::string& text);
// "%.2f%%,高电平时间%.2f us,周期%.2f us": the high time and the period.
std::optional<std::pair<ShownFigure, ShownFigure>> ParseDutyLine(const std::string& text);
// "\rPWM 的频率为\r%.3f KHz" (or Hz): the period.
std::optional<ShownFigure> ParsePwmBox(const std::string& text);
// A number in a text, the first group of form, times scale: its value and relative
// precision. truncated: the page cut the number down rather than rounding it.
std::optional<ShownFigure> ShownNumber(const std::string& text, const std::string& form,
                                       double scale, bool truncated = false);

}  // namespace megainit::test
