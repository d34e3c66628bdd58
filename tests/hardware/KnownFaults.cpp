#include "hardware/KnownFaults.h"

#include <cstdlib>
#include <regex>

namespace megainit::test {
namespace {

// SetSettings runs the timer pages' handlers: the count search, the duty sliders of the
// PWM modes and the stopped clock set TCNTn, OCRn and ICR1 again, each with the
// controls as far as the load has set them, and Timer1's output lists clear FOC1A/FOC1B
// in the PWM modes, where the user may have ticked them since.
const KnownFault kLoadRecomputes{
    "not filed, reported",
    "loading a timer record recomputes its count registers or clears FOC1A/FOC1B"};

// The TWI page keeps the TWBR of its last search while the rate edit holds text that is
// not a number (the rate shown then is that of the page's TWBR); the file keeps the last
// rate read, and loading searches TWBR for it again.
const KnownFault kTwiSearchesAgain{
    "not filed, reported",
    "loading a TWI record searches TWBR again for the last rate read; the saving page had "
    "kept another TWBR while its rate edit held no number"};

bool TwbrLine(const std::string& before, const std::string& after) {
  static const std::regex kLine(R"(^\tTWBR = 0x[0-9A-F]{2}; //.*$)");
  return std::regex_match(before, kLine) && std::regex_match(after, kLine);
}

bool CountLine(const std::string& before, const std::string& after) {
  // The timers' count, compare and capture registers in their init functions and the
  // reloads of the overflow stubs.
  static const std::regex kLine(
      R"(^\t((TCNT|OCR)[02] *|TCNT1[HL] *|OCR1[AB][HL] *|ICR1[HL] *)= 0x[0-9A-F]{2};.*$)");
  std::smatch b, a;
  return std::regex_match(before, b, kLine) && std::regex_match(after, a, kLine) && b[1] == a[1];
}

bool FocBitsOnly(const std::string& before, const std::string& after) {
  static const std::regex kLine(R"(^\tTCCR1A = 0x([0-9A-F]{2});$)");
  std::smatch b, a;
  if (!std::regex_match(before, b, kLine) || !std::regex_match(after, a, kLine)) return false;
  long x = std::strtol(b[1].str().c_str(), nullptr, 16);
  long y = std::strtol(a[1].str().c_str(), nullptr, 16);
  return ((x ^ y) & ~0x0C) == 0 && (y & 0x0C) == 0;  // FOC1A and FOC1B cleared, nothing else
}

}  // namespace

const KnownFault kSquareWaveWithReload{
    "not filed, reported",
    "normal mode, OCn toggling, TOIEn ticked: the reload keeps TCNTn above OCRn, so the pin "
    "never toggles; the information box promises a square wave"};

const KnownFault* KnownRoundTripChange(const std::vector<ChangedLine>& lines) {
  if (lines.empty()) return nullptr;
  bool timers = false;
  for (const auto& [before, after] : lines) {
    if (CountLine(before, after) || FocBitsOnly(before, after)) {
      timers = true;
    } else if (!TwbrLine(before, after)) {
      return nullptr;
    }
  }
  return timers ? &kLoadRecomputes : &kTwiSearchesAgain;
}

}  // namespace megainit::test
