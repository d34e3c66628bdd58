/*
 * Answers pin questions from constant tables: one row per pin function, giving its port pin in the
 * 40-pin and in the 28-pin package, and for each package a grid of DIP pin numbers indexed by port
 * and bit. A lookup that takes a device picks the column or grid by the device's package, treating
 * anything but the 28-pin one as 40-pin. The forward lookup goes straight to a row by the enum
 * value; the reverse one scans all rows and asks the forward one about each.
 */
#include "check/PinMap.h"

#include <array>

namespace megainit {
namespace {

// These values index the rows of the package grids and are added to 'A' to spell a pin's name, so
// they must stay in port order from 0.
constexpr int A = 0, B = 1, C = 2, D = 3;

struct Entry {
  PinFunction function;
  const char* name;
  PortPin dip40;  // the ATmega16 and ATmega32
  PortPin dip28;  // the ATmega8; port -1: not on its DIP package
};

// PinOf tests only the port and turns this into nullopt, so the -1 does not reach an array index
// by way of PinOf.
constexpr PortPin kNone{-1, 0};

// clang-format off
constexpr std::array<Entry, 31> kPins{{
    {PinFunction::kT0,    "T0",    {B, 0}, {D, 4}},
    {PinFunction::kT1,    "T1",    {B, 1}, {D, 5}},
    {PinFunction::kIcp1,  "ICP1",  {D, 6}, {B, 0}},
    {PinFunction::kOc0,   "OC0",   {B, 3}, kNone},
    {PinFunction::kOc1a,  "OC1A",  {D, 5}, {B, 1}},
    {PinFunction::kOc1b,  "OC1B",  {D, 4}, {B, 2}},
    {PinFunction::kOc2,   "OC2",   {D, 7}, {B, 3}},
    {PinFunction::kInt0,  "INT0",  {D, 2}, {D, 2}},
    {PinFunction::kInt1,  "INT1",  {D, 3}, {D, 3}},
    {PinFunction::kInt2,  "INT2",  {B, 2}, kNone},
    {PinFunction::kAin0,  "AIN0",  {B, 2}, {D, 6}},
    {PinFunction::kAin1,  "AIN1",  {B, 3}, {D, 7}},
    {PinFunction::kAdc0,  "ADC0",  {A, 0}, {C, 0}},
    {PinFunction::kAdc1,  "ADC1",  {A, 1}, {C, 1}},
    {PinFunction::kAdc2,  "ADC2",  {A, 2}, {C, 2}},
    {PinFunction::kAdc3,  "ADC3",  {A, 3}, {C, 3}},
    {PinFunction::kAdc4,  "ADC4",  {A, 4}, {C, 4}},
    {PinFunction::kAdc5,  "ADC5",  {A, 5}, {C, 5}},
    {PinFunction::kAdc6,  "ADC6",  {A, 6}, kNone},
    {PinFunction::kAdc7,  "ADC7",  {A, 7}, kNone},
    {PinFunction::kSs,    "SS",    {B, 4}, {B, 2}},
    {PinFunction::kMosi,  "MOSI",  {B, 5}, {B, 3}},
    {PinFunction::kMiso,  "MISO",  {B, 6}, {B, 4}},
    {PinFunction::kSck,   "SCK",   {B, 7}, {B, 5}},
    {PinFunction::kScl,   "SCL",   {C, 0}, {C, 5}},
    {PinFunction::kSda,   "SDA",   {C, 1}, {C, 4}},
    {PinFunction::kRxd,   "RXD",   {D, 0}, {D, 0}},
    {PinFunction::kTxd,   "TXD",   {D, 1}, {D, 1}},
    {PinFunction::kXck,   "XCK",   {B, 0}, {D, 4}},
    {PinFunction::kTosc1, "TOSC1", {C, 6}, {B, 6}},
    {PinFunction::kTosc2, "TOSC2", {C, 7}, {B, 7}},
}};

// DIP pin numbers of PA0-7, PB0-7, PC0-7, PD0-7; 0 where the port has no such pin.
constexpr std::array<std::array<int, 8>, 4> kDip40Package{{
    {40, 39, 38, 37, 36, 35, 34, 33},
    {1, 2, 3, 4, 5, 6, 7, 8},
    {22, 23, 24, 25, 26, 27, 28, 29},
    {14, 15, 16, 17, 18, 19, 20, 21},
}};
// This package has no port A, but its row of zeros must stay so that B, C and D keep their
// indexes. Port B does not run on evenly: PB5 is pin 19, PB6 is pin 9.
constexpr std::array<std::array<int, 8>, 4> kDip28Package{{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {14, 15, 16, 17, 18, 19, 9, 10},
    {23, 24, 25, 26, 27, 28, 1, 0},
    {2, 3, 4, 5, 6, 11, 12, 13},
}};
// clang-format on

const Entry& EntryOf(PinFunction function) {
  // The enum value is the row number, so kPins must list the functions in the order the enum
  // declares them. The function stored in the row is not compared here.
  return kPins[static_cast<std::size_t>(function)];
}

// Functions on port pins that no page claims: the 40-pin chips' JTAG pins, and the
// 28-pin chip's reset and crystal pins (which double as port pins there).
struct Extra {
  PortPin pin;
  const char* name;
};
constexpr std::array<Extra, 4> kDip40Extras{
    {{{C, 2}, "TCK"}, {{C, 3}, "TMS"}, {{C, 4}, "TDO"}, {{C, 5}, "TDI"}}};
constexpr std::array<Extra, 3> kDip28Extras{
    {{{C, 6}, "RESET"}, {{B, 6}, "XTAL1"}, {{B, 7}, "XTAL2"}}};

}  // namespace

std::optional<PortPin> PinOf(PinFunction function, const Device& device) {
  const Entry& e = EntryOf(function);
  PortPin pin = device.package == DipPackage::k28Pin ? e.dip28 : e.dip40;
  if (pin.port < 0) return std::nullopt;
  return pin;
}

const char* PinFunctionName(PinFunction function) {
  return EntryOf(function).name;
}

std::string PinName(PortPin pin) {
  return std::string("P") + static_cast<char>('A' + pin.port) + static_cast<char>('0' + pin.bit);
}

int PackagePin(PortPin pin, const Device& device) {
  const auto& package = device.package == DipPackage::k28Pin ? kDip28Package : kDip40Package;
  // Neither index is checked: the port must be 0 to 3 and the bit 0 to 7. PB3 reads row 1, column
  // 3, which is pin 4 in the 40-pin package and pin 17 in the 28-pin one.
  return package[static_cast<std::size_t>(pin.port)][static_cast<std::size_t>(pin.bit)];
}

std::string FunctionsAt(PortPin pin, const Device& device) {
  std::string names;
  auto add = [&names](const char* name) {
    if (!names.empty()) names += '/';
    names += name;
  };
  const bool dip28 = device.package == DipPackage::k28Pin;
  // On the 28-pin package the extra names go in front: PB6 gives "XTAL1/TOSC1".
  if (dip28) {
    for (const Extra& e : kDip28Extras) {
      if (e.pin == pin) add(e.name);
    }
  }
  for (const Entry& e : kPins) {
    // An empty optional never equals a pin, so functions the package lacks drop out here without a
    // test of their own.
    if (PinOf(e.function, device) == pin) add(e.name);
  }
  // No row of kPins puts a 40-pin function on PC2 to PC5, so each of these pins shows its JTAG
  // name alone.
  if (!dip28) {
    for (const Extra& e : kDip40Extras) {
      if (e.pin == pin) add(e.name);
    }
  }
  return names;
}

}  // namespace megainit
