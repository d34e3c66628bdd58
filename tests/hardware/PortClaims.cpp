// The PORT page: each row of eight boxes is one register, bit 7 leftmost.
#include "hardware/HardwarePage.h"
#include "peripherals/port/PortPage.h"

namespace megainit::test {

std::vector<RegisterClaim> PortRegisterClaims(const LoadedPage& view) {
  struct Row {
    const char* reg;
    int firstBox;
    std::string bitPrefix;  // avr-libc's bit names: DDA7 for DDRA, PA7 for PORTA
  };
  // The rows of boxes follow each other from the page's first box.
  static const Row kRows[] = {
      {"DDRA", PortPage::kFirstBox, "DDA"},      {"PORTA", PortPage::kFirstBox + 8, "PA"},
      {"DDRB", PortPage::kFirstBox + 16, "DDB"}, {"PORTB", PortPage::kFirstBox + 24, "PB"},
      {"DDRC", PortPage::kFirstBox + 32, "DDC"}, {"PORTC", PortPage::kFirstBox + 40, "PC"},
      {"DDRD", PortPage::kFirstBox + 48, "DDD"}, {"PORTD", PortPage::kFirstBox + 56, "PD"},
  };
  RegisterClaims claims(view.header, "PORT");
  for (const Row& row : kRows) {
    for (int bit = 7; bit >= 0; --bit) {
      int box = row.firstBox + 7 - bit;
      claims.Bit(row.reg, row.bitPrefix + std::to_string(bit), view.page.IsChecked(box),
                 "boxes " + std::to_string(row.firstBox) + "-" + std::to_string(row.firstBox + 7));
    }
  }
  return claims.Take();
}

}  // namespace megainit::test
