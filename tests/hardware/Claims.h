// What a page shows, turned into what the chip should then hold and do: register bits
// and timing figures. The hardware suite compares them with the firmware in simavr.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hardware/AvrHeader.h"

namespace megainit::test {

// Bits of one register the page says the firmware writes.
struct RegisterClaim {
  std::string page;  // tab title
  std::string reg;   // "TCCR0"
  std::uint16_t addr = 0;
  std::uint8_t mask = 0;
  std::uint8_t value = 0;
  std::string shown;  // which controls say so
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

  std::vector<RegisterClaim> Take();

 private:
  RegisterClaim* Claim(const std::string& reg, const std::string& shown);

  const AvrHeader& header_;
  std::string page_;
  std::map<std::string, RegisterClaim> claims_;
  std::vector<std::string> order_;
};

enum class Figure {
  kOverflowInterval,  // between overflows, TCNT reloaded by the overflow handler
  kCompareInterval,   // between compare-match flags
  kTogglePeriod,      // of a compare output toggling on every match
  kPwmPeriod,
  kPwmHighTime,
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
  int vector = -1;           // the overflow or compare vector
  std::uint16_t tcnt = 0;    // data address of the counter (overflow reloads)
  double countCycles = 0;    // CPU cycles per timer count, as the page sets the timer up
  int mode = 0, output = 0;  // the page's mode and output action
  int ocr = 0;
  std::string skip;  // why it is not measured; empty: measure it
};

// A figure of the page's texts: the value in seconds (a frequency as its period) and its
// relative precision. nullopt when the text is not of that form.
struct ShownTime {
  double seconds;
  double tolerance;
};
// "产生的最接近时间为%.3f us,误差..." and the frequency forms.
std::optional<ShownTime> ParseResultLine(const std::string& text);
// "%.2f%%,高电平时间%.2f us,周期%.2f us": the high time and the period.
std::optional<std::pair<ShownTime, ShownTime>> ParseDutyLine(const std::string& text);
// "\rPWM 的频率为\r%.3f KHz" (or Hz): the period.
std::optional<ShownTime> ParsePwmBox(const std::string& text);

}  // namespace megainit::test
