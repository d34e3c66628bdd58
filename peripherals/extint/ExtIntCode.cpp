/*
 * Turns the three trigger indices into register values and into the text of int_init with its
 * interrupt stubs. The register values and the choice of stubs both rest on UsedOf, so an
 * interrupt gets a stub exactly when its enable bit is in gicr.
 */
#include "peripherals/extint/ExtIntCode.h"

#include "core/Format.h"
#include "core/InterruptStub.h"
#include "peripherals/extint/ExtIntEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kExtIntEnglish> Tr;

// The trigger indices that mean "in use": 1-4 for INT0/INT1, 1-2 for INT2.
bool InUse(std::int32_t index, std::int32_t last) {
  return index >= 1 && index <= last;
}

struct Used {
  bool int0, int1, int2;
};

// The device is asked first for INT2, so without that interrupt even a valid index gives false.
Used UsedOf(const ExtIntSettings& s, const Device& device) {
  return {InUse(s.int0, 4), InUse(s.int1, 4), device.hasInt2 && InUse(s.int2, 2)};
}

}  // namespace

ExtIntRegisters ComputeExtIntRegisters(const ExtIntSettings& s, const Device& device) {
  Used used = UsedOf(s, device);
  ExtIntRegisters r;
  if (used.int0) {
    r.gicr = 0x40;
    r.mcucr = static_cast<std::uint8_t>(s.int0 - 1);
  }
  if (used.int1) {
    r.gicr = static_cast<std::uint8_t>(r.gicr + 0x80);
    // The trigger bits of INT1 lie two places above those of INT0, hence the factor 4. With int0 =
    // 4 and int1 = 3, mcucr is 3 + 2 * 4 = 0x0B and gicr is 0x40 + 0x80 = 0xC0. The additions act
    // like ORs because the bits never overlap.
    r.mcucr = static_cast<std::uint8_t>(r.mcucr + (s.int1 - 1) * 4);
  }
  if (used.int2) {
    r.gicr = static_cast<std::uint8_t>(r.gicr + 0x20);
    if (s.int2 != 1) r.mcucsr = 0x40;  // ISC2: rising edge
  }
  return r;
}

CodeFragment GenerateExtIntCode(const ExtIntSettings& s, const Device& device) {
  ExtIntRegisters r = ComputeExtIntRegisters(s, device);
  Used used = UsedOf(s, device);
  CodeFragment fragment;
  // The name is set before the text is formatted, since the same string supplies the %s of the
  // function header.
  fragment.initFunction = "int_init";
  std::string text = Format(
      Tr("//外中断初始化\r\nvoid %s(void)\r\n{\r\n MCUCR |= 0x%02X;\r\n MCUCSR|= 0x%02X;\r\n"
         " GICR  |= 0x%02X;\r\n}\r\n\r\n\r\n"),
      fragment.initFunction.c_str(), unsigned{r.mcucr}, unsigned{r.mcucsr}, unsigned{r.gicr});
  text += kPieceEnd;
  if (used.int0) {
    text += InterruptStub(Tr("外中断0服务程序"), "int0_isr", 2, Tr(" //外中断0\r\n"));
  }
  if (used.int1) {
    text += InterruptStub(Tr("外中断1服务程序"), "int1_isr", 3, Tr(" //外中断1\r\n"));
  }
  if (used.int2) {
    text += InterruptStub(Tr("外中断2服务程序"), "int2_isr", 4, Tr(" //外中断2\r\n"));
  }
  fragment.text = std::move(text);
  return fragment;
}

}  // namespace megainit
