/*
 * Shows the eight port registers as rows of eight check boxes and keeps their values in values_. A
 * click rebuilds the value of its row, SetSettings redraws the boxes from a record, and a device
 * change clears what the device has no pins for. GetSettings and GenerateCode read values_ and not
 * the boxes, so code that changes a box must update values_ too.
 */
#include "peripherals/port/PortPage.h"

#include <array>

#include "peripherals/port/PortCode.h"

namespace megainit {
namespace {

// Rows of eight boxes in id order, bit 7 first: DDRA, PORTA, DDRB, PORTB, ...
constexpr std::array<PortSettings::Register, 8> kRows{
    PortSettings::kDdrA, PortSettings::kPortA, PortSettings::kDdrB, PortSettings::kPortB,
    PortSettings::kDdrC, PortSettings::kPortC, PortSettings::kDdrD, PortSettings::kPortD};

// Box 1030 is 21 places after the first, so it lies in row 2 (DDRB) at position 5, which is the
// mask 0x80 >> 5 = 0x04.
constexpr std::size_t RowOf(int id) {
  return static_cast<std::size_t>(id - PortPage::kFirstBox) / 8;
}

}  // namespace

PortPage::PortPage(Prompter& prompter) : RecordPage(prompter) {
  ReserveControls(static_cast<std::size_t>(kLastBox - kFirstBox + 1));
  for (int id = kFirstBox; id <= kLastBox; ++id) {
    AddCheck(id);
    OnClick(id, [this, id] { OnBoxClicked(id); });
  }
}

int PortPage::RowStart(PortSettings::Register r) {
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    if (kRows[row] == r) return kFirstBox + static_cast<int>(row) * 8;
  }
  // The table kRows holds each of the eight registers, so the loop finds a row for every named
  // one. PORTB, for example, is row 3 and starts at 1009 + 24 = 1033.
  return kFirstBox;
}

// The whole value is rebuilt from the eight boxes, so bits above bit 7 that a loaded record may
// hold are dropped at the first click in the row.
void PortPage::OnBoxClicked(int id) {
  std::size_t row = RowOf(id);
  int first = kFirstBox + static_cast<int>(row) * 8;
  std::uint32_t value = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (IsChecked(first + bit)) value |= 0x80u >> bit;
  }
  values_.values[kRows[row]] = value;
}

void PortPage::ShowRow(std::size_t row) {
  int first = kFirstBox + static_cast<int>(row) * 8;
  for (int bit = 0; bit < 8; ++bit) {
    SetCheck(first + bit, (values_.values[kRows[row]] & (0x80u >> bit)) != 0);
  }
}

void PortPage::SetSettings(const PortSettings& settings) {
  values_ = settings;
  for (std::size_t row = 0; row < kRows.size(); ++row) ShowRow(row);
}

// The boxes of a pin the device lacks are cleared and disabled; a port it lacks holds 0,
// a pin it lacks is cleared.
void PortPage::OnDeviceChanged(const Device& device) {
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    // Two neighbouring rows belong to one port, DDRx and then PORTx, so rows 4 and 5 both use the
    // pins of port C, index 2.
    std::uint32_t pins = device.portPins[row / 2];
    int first = kFirstBox + static_cast<int>(row) * 8;
    for (int bit = 0; bit < 8; ++bit) {
      bool present = (pins & (0x80u >> bit)) != 0;
      if (!present) SetCheck(first + bit, false);
      Enable(first + bit, present);
    }
    std::uint32_t& value = values_.values[kRows[row]];
    if (pins == 0) {
      value = 0;
    } else {
      // The inner expression marks the missing pins: with pins = 0x7F it is 0x80, so a value of
      // 0xFF becomes 0x7F. Bits above the low byte are left as they are.
      value &= ~(~pins & 0xFFu);
    }
  }
}

CodeFragment PortPage::GenerateCode(const Device& device) {
  return GeneratePortCode(GetSettings(), device);
}

}  // namespace megainit
