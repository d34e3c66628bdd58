/*
 * Translates between what a page shows and what can be checked on the chip. RegisterClaims gathers
 * expected bits by register until Take() hands them over, WrittenRegisters reads the simulated
 * writes back by data-sheet name, and the parsers turn displayed text into a value with a relative
 * tolerance. Names the device lacks are dropped when claiming and read as empty or zero
 * afterwards, so a page's description can name them without asking for the device first.
 */
#include "hardware/Claims.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace megainit::test {

// Finds or creates the register's claim, or returns null when the device has no such register.
// Page, name and address are set on creation alone; later calls only add shown texts the claim
// does not contain yet.
RegisterClaim* RegisterClaims::Claim(const std::string& reg, const std::string& shown) {
  std::optional<std::uint16_t> addr = header_.Address(reg);
  if (!addr) return nullptr;
  auto [it, fresh] = claims_.try_emplace(reg);
  RegisterClaim& claim = it->second;
  if (fresh) {
    claim.page = page_;
    claim.reg = reg;
    claim.addr = *addr;
    order_.push_back(reg);
  }
  if (!shown.empty() && claim.shown.find(shown) == std::string::npos) {
    claim.shown += claim.shown.empty() ? shown : "; " + shown;
  }
  return &claim;
}

void RegisterClaims::Bit(const std::string& reg, const std::string& bit, bool set,
                         const std::string& shown) {
  std::optional<int> number = header_.Bit(bit);
  // Checked before Claim(), so that a missing bit does not leave an empty claim behind.
  if (!number || !header_.Address(reg)) return;
  RegisterClaim* claim = Claim(reg, shown);
  auto mask = static_cast<std::uint8_t>(1u << *number);
  claim->mask |= mask;
  // The last call for a bit wins: set and then cleared, it stays in the mask with the value 0.
  claim->value = static_cast<std::uint8_t>(set ? claim->value | mask : claim->value & ~mask);
}

// Names run from the lowest bit up: a value of 5 over three names sets the first and third and
// claims the second as clear.
void RegisterClaims::Field(const std::string& reg, const std::vector<std::string>& bits, int value,
                           const std::string& shown) {
  for (std::size_t i = 0; i < bits.size(); ++i) Bit(reg, bits[i], (value >> i) & 1, shown);
}

void RegisterClaims::Byte(const std::string& reg, int value, const std::string& shown) {
  RegisterClaim* claim = Claim(reg, shown);
  if (claim == nullptr) return;
  // Takes over the whole register, replacing the values of bits claimed earlier.
  claim->mask = 0xFF;
  claim->value = static_cast<std::uint8_t>(value);
}

void RegisterClaims::SelectByBit7(const std::string& reg, int bit7) {
  if (RegisterClaim* claim = Claim(reg, "")) claim->bit7 = bit7;
}

void RegisterClaims::MayBeUnwritten(const std::string& reg) {
  if (RegisterClaim* claim = Claim(reg, "")) claim->mayBeUnwritten = true;
}

// Gives the claims in the order their registers were first named and empties the collector for the
// next use.
std::vector<RegisterClaim> RegisterClaims::Take() {
  std::vector<RegisterClaim> claims;
  for (const std::string& reg : order_) claims.push_back(claims_[reg]);
  claims_.clear();
  order_.clear();
  return claims;
}

namespace {

// A printed figure: its value and half a unit of its last digit, relative.
std::optional<ShownFigure> ReadFigure(const std::string& number, const std::string& unit) {
  double value = std::strtod(number.c_str(), nullptr);
  std::size_t point = number.find('.');
  int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
  if (!(value > 0)) return std::nullopt;
  // "1.024" has three decimals, so half a unit is 0.0005 and the relative tolerance about 0.00049.
  double tolerance = 0.5 * std::pow(10.0, -decimals) / value;
  static const std::pair<const char*, double> kTimes[] = {{"us", 1e-6}, {"ms", 1e-3}, {"s", 1}};
  static const std::pair<const char*, double> kRates[] = {{"Hz", 1}, {"KHz", 1e3}, {"MHz", 1e6}};
  for (auto [name, scale] : kTimes) {
    if (unit == name) return ShownFigure{value * scale, tolerance};
  }
  // A rate known to within half a unit is a period known to within that much of the
  // lower rate: the longer side of the period's interval.
  double half = 0.5 * std::pow(10.0, -decimals);
  for (auto [name, scale] : kRates) {
    if (unit == name && value > half) {
      // A rate is returned as its period in seconds. "125 Hz" gives 0.008 s with a tolerance of
      // 0.5 / 124.5, about 0.0040, which reaches the period of 124.5 Hz.
      return ShownFigure{1.0 / (value * scale), half / (value - half)};
    }
  }
  return std::nullopt;
}

}  // namespace

// Empty in three cases: the device lacks the register, it was not written, or no write had bit 7
// in the state asked for.
std::optional<int> WrittenRegisters::Value(const std::string& reg, int bit7) const {
  std::optional<std::uint16_t> addr = header_.Address(reg);
  if (!addr) return std::nullopt;
  auto it = trace_.registers.find(*addr);
  if (it == trace_.registers.end()) return std::nullopt;
  std::optional<std::uint8_t> value = bit7 < 0   ? std::optional<std::uint8_t>(it->second.value)
                                      : bit7 > 0 ? it->second.bit7Set
                                                 : it->second.bit7Clear;
  if (!value) return std::nullopt;
  return *value;
}

// An unwritten register or a missing bit reads as false, the same as a bit written as 0.
bool WrittenRegisters::Bit(const std::string& reg, const std::string& bit, int bit7) const {
  std::optional<int> value = Value(reg, bit7);
  std::optional<int> number = header_.Bit(bit);
  return value && number && ((*value >> *number) & 1);
}

int WrittenRegisters::Field(const std::string& reg, const std::vector<std::string>& bits,
                            int bit7) const {
  int value = 0;
  // A missing bit counts as 0 but keeps its place, so the bits after it do not move down.
  for (std::size_t i = 0; i < bits.size(); ++i) value |= Bit(reg, bits[i], bit7) << i;
  return value;
}

// The first group of the form must capture the number, and scale converts it to the unit the
// caller compares in.
std::optional<ShownFigure> ShownNumber(const std::string& text, const std::string& form,
                                       double scale, bool truncated) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(form))) return std::nullopt;
  std::string number = m[1];
  double value = std::strtod(number.c_str(), nullptr);
  std::size_t point = number.find('.');
  int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
  double unit = std::pow(10.0, -decimals);
  // A truncated figure stands for anything up to one unit above it.
  double middle = truncated ? value + unit / 2 : value;
  if (!(middle > 0)) return std::nullopt;
  return ShownFigure{middle * scale, unit / 2 / middle};
}

std::optional<ShownFigure> ParseResultLine(const std::string& text) {
  static const std::regex form(
      "^产生的最接近(时间|频率)为(-?[0-9.]+) (us|ms|s|Hz|KHz|MHz),误差.*$");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return std::nullopt;
  bool time = m[1] == "时间";
  bool timeUnit = m[3] == "us" || m[3] == "ms" || m[3] == "s";
  // The wording and the unit must agree: a line that announces a time but gives Hz is rejected.
  if (time != timeUnit) return std::nullopt;
  return ReadFigure(m[2], m[3]);
}

// Returns the high time first, then the period. The percentage must be present for the line to
// match, but its value is not used.
std::optional<std::pair<ShownFigure, ShownFigure>> ParseDutyLine(const std::string& text) {
  static const std::regex form("^(-?[0-9.]+)%,高电平时间(-?[0-9.]+) us,周期(-?[0-9.]+) us$");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return std::nullopt;
  std::optional<ShownFigure> period = ReadFigure(m[3], "us");
  if (!period) return std::nullopt;
  std::optional<ShownFigure> high = ReadFigure(m[2], "us");
  // A high time of 0 has no relative precision; it is an output that never rises.
  if (!high) high = ShownFigure{0, 0};
  return std::pair{*high, *period};
}

// The result is a period, not a frequency: "2.5 KHz" gives 0.0004 s.
std::optional<ShownFigure> ParsePwmBox(const std::string& text) {
  static const std::regex form("^\rPWM 的频率为\r(-?[0-9.]+) (Hz|KHz)$");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return std::nullopt;
  return ReadFigure(m[1], m[2]);
}

}  // namespace megainit::test
