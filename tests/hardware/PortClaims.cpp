// The PORT page: each row of eight boxes is one register, bit 7 leftmost.
#include "hardware/HardwarePage.h"

namespace megainit::test {

std::vector<RegisterClaim> PortRegisters(const PageView& view) {
  struct Row {
    const char* reg;
    int firstBox;
    std::string bitPrefix;  // avr-libc's bit names: DDA7 for DDRA, PA7 for PORTA
  };
  static const Row kRows[] = {
      {"DDRA", 1009, "DDA"}, {"PORTA", 1017, "PA"}, {"DDRB", 1025, "DDB"}, {"PORTB", 1033, "PB"},
      {"DDRC", 1041, "DDC"}, {"PORTC", 1049, "PC"}, {"DDRD", 1057, "DDD"}, {"PORTD", 1065, "PD"},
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
