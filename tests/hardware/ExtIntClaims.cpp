// The external interrupts page: each list says whether its interrupt is enabled in GICR
// and, if so, on which condition (the ISC bits in MCUCR, ISC2 in MCUCSR).
#include "hardware/HardwarePage.h"
#include "peripherals/extint/ExtIntPage.h"

namespace megainit::test {

std::vector<RegisterClaim> ExtIntRegisterClaims(const LoadedPage& view) {
  RegisterClaims claims(view.header, "外中断");
  // INT0 and INT1: "不使用中断", low level, any change, falling edge, rising edge.
  struct Input {
    int list;
    const char* enable;
    const char* sense0;
    const char* sense1;
  };
  for (Input in : {Input{ExtIntPage::kInt0List, "INT0", "ISC00", "ISC01"},
                   Input{ExtIntPage::kInt1List, "INT1", "ISC10", "ISC11"}}) {
    int item = SelectionOf(view.page, in.list);
    if (item < 0) continue;
    std::string shown = Shown(view.page, in.list);
    claims.Bit("GICR", in.enable, item != 0, shown);
    if (item != 0) claims.Field("MCUCR", {in.sense0, in.sense1}, item - 1, shown);
  }
  // INT2: "不使用中断", falling edge, rising edge.
  int item = SelectionOf(view.page, ExtIntPage::kInt2List);
  if (item >= 0) {
    std::string shown = Shown(view.page, ExtIntPage::kInt2List);
    claims.Bit("GICR", "INT2", item != 0, shown);
    if (item != 0) claims.Bit("MCUCSR", "ISC2", item == 2, shown);
  }
  return claims.Take();
}

}  // namespace megainit::test
