/*
 * Writes the text of port_init from the eight stored register values. Devices with port A and
 * devices without it use separate templates, and the argument lists must follow the order of the
 * placeholders, PORTx before DDRx, which differs from the order of the record.
 */
#include "peripherals/port/PortCode.h"

#include "core/Format.h"
#include "peripherals/port/PortEnglish.h"

namespace megainit {

namespace {

constexpr Translator<kPortEnglish> Tr;

}  // namespace

CodeFragment GeneratePortCode(const PortSettings& s, const Device& device) {
  // Only the low byte goes into the text, so a stored 0x1FF is written as 0xFF and %02X never
  // prints more than two digits.
  auto v = [&s](PortSettings::Register r) { return s.values[r] & 0xFFu; };
  using R = PortSettings::Register;
  CodeFragment fragment;
  fragment.initFunction = "port_init";
  // The pointer refers to the string inside fragment, so initFunction must stay unchanged until
  // Format has used it.
  const char* name = fragment.initFunction.c_str();
  if (!device.HasPort(0)) {
    fragment.text = Format(
        Tr("//端口初始化\r\nvoid %s(void)\r\n{\r\n PORTB = 0x%02X;\r\n DDRB  = 0x%02X;\r\n"
           " PORTC = 0x%02X;\r\n DDRC  = 0x%02X;\r\n PORTD = 0x%02X;\r\n DDRD  = 0x%02X;\r\n"
           "}\r\n\r\n\r\n"),
        name, v(R::kPortB), v(R::kDdrB), v(R::kPortC), v(R::kDdrC), v(R::kPortD), v(R::kDdrD));
    return fragment;
  }
  fragment.text =
      Format(Tr("//端口初始化\r\nvoid %s(void)\r\n{\r\n PORTA = 0x%02X;\r\n DDRA  = 0x%02X;\r\n"
                " PORTB = 0x%02X;\r\n DDRB  = 0x%02X;\r\n PORTC = 0x%02X;\r\n DDRC  = 0x%02X;\r\n"
                " PORTD = 0x%02X;\r\n DDRD  = 0x%02X;\r\n}\r\n\r\n\r\n"),
             name, v(R::kPortA), v(R::kDdrA), v(R::kPortB), v(R::kDdrB), v(R::kPortC), v(R::kDdrC),
             v(R::kPortD), v(R::kDdrD));
  return fragment;
}

}  // namespace megainit
