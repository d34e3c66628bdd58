#include "peripherals/port/PortPage.h"

#include <array>

#include "peripherals/port/PortCode.h"

namespace megainit {
namespace {

// Rows of eight boxes in id order, bit 7 first: DDRA, PORTA, DDRB, PORTB, ...
constexpr std::array<PortSettings::Register, 8> kRows{
    PortSettings::kDdrA, PortSettings::kPortA, PortSettings::kDdrB, PortSettings::kPortB,
    PortSettings::kDdrC, PortSettings::kPortC, PortSettings::kDdrD, PortSettings::kPortD};

constexpr std::size_t RowOf(int id) {
  return static_cast<std::size_t>(id - PortPage::kFirstBox) / 8;
}

// What the ATmega8 lacks: port A and bit 7 of port C.
constexpr int kDdrC7 = 1041;
constexpr int kPortC7 = 1049;

}  // namespace

PortPage::PortPage(Prompter& prompter) : RecordPage(prompter) {
  for (int id = kFirstBox; id <= kLastBox; ++id) {
    AddCheck(id);
    OnClick(id, [this, id] { OnBoxClicked(id); });
  }
}

int PortPage::RowStart(PortSettings::Register r) {
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    if (kRows[row] == r) return kFirstBox + static_cast<int>(row) * 8;
  }
  return kFirstBox;
}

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

void PortPage::OnDeviceChanged(const std::string& device) {
  bool m8 = device == "M8";
  int portAFirst = RowStart(PortSettings::kDdrA);
  int portALast = RowStart(PortSettings::kPortA) + 7;
  for (int id = portAFirst; id <= portALast; ++id) {
    if (m8) SetCheck(id, false);
    Enable(id, !m8);
  }
  for (int id : {kDdrC7, kPortC7}) {
    if (m8) SetCheck(id, false);
    Enable(id, !m8);
  }
  if (m8) {
    values_.values[PortSettings::kDdrA] = 0;
    values_.values[PortSettings::kPortA] = 0;
    values_.values[PortSettings::kDdrC] &= ~0x80u;
    values_.values[PortSettings::kPortC] &= ~0x80u;
  }
}

CodeFragment PortPage::GenerateCode(const std::string& device) {
  return GeneratePortCode(GetSettings(), device);
}

}  // namespace megainit
