// The data-sheet names the suite builds its expectations from, as avr-libc gives them.
#include "hardware/AvrHeader.h"

#include <gtest/gtest.h>

#include "support/AvrCompile.h"

namespace megainit::test {
namespace {

// Walks three tables once for each device, with d choosing the column. A -1 demands that the
// device lacks the name: an empty optional is turned into -1 before the comparison, so a register
// that turns up where none belongs fails just as a wrong address does.
TEST(AvrHeader, RegistersBitsAndVectorsPerDevice) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  struct Register {
    const char* name;
    int m8, m16, m32;  // data address, -1 where the device has none
  };
  // From the three data sheets' register summaries (I/O address + 0x20).
  const Register kRegisters[] = {
      {"TCCR0", 0x53, 0x53, 0x53}, {"TCNT0", 0x52, 0x52, 0x52},  {"OCR0", -1, 0x5C, 0x5C},
      {"TCCR2", 0x45, 0x45, 0x45}, {"TCNT2", 0x44, 0x44, 0x44},  {"OCR2", 0x43, 0x43, 0x43},
      {"ASSR", 0x42, 0x42, 0x42},  {"TIMSK", 0x59, 0x59, 0x59},  {"GICR", 0x5B, 0x5B, 0x5B},
      {"MCUCR", 0x55, 0x55, 0x55}, {"MCUCSR", 0x54, 0x54, 0x54}, {"PORTA", -1, 0x3B, 0x3B},
      {"DDRA", -1, 0x3A, 0x3A},    {"PORTB", 0x38, 0x38, 0x38},  {"DDRC", 0x34, 0x34, 0x34},
      {"PORTD", 0x32, 0x32, 0x32},
  };
  struct Bit {
    const char* name;
    int m8, m16, m32;
  };
  // Bit() looks up the bit name alone, so these rows do not depend on the register a bit lives in.
  const Bit kBits[] = {
      {"WGM00", -1, 6, 6}, {"WGM01", -1, 3, 3}, {"COM01", -1, 5, 5}, {"CS02", 2, 2, 2},
      {"FOC0", -1, 7, 7},  {"OCIE0", -1, 1, 1}, {"TOIE0", 0, 0, 0},  {"WGM21", 3, 3, 3},
      {"AS2", 3, 3, 3},    {"OCIE2", 7, 7, 7},  {"INT0", 6, 6, 6},   {"INT2", -1, 5, 5},
      {"ISC2", -1, 6, 6},  {"ISC11", 3, 3, 3},  {"DDC7", -1, 7, 7},  {"PC6", 6, 6, 6},
  };
  struct Vector {
    const char* name;
    int m8, m16, m32;
  };
  // Numbers do not carry over between devices: TIMER0_COMP is 19 on the M16 and 10 on the M32.
  const Vector kVectors[] = {{"INT0", 1, 1, 1},
                             {"TIMER2_COMP", 3, 3, 4},
                             {"TIMER2_OVF", 4, 4, 5},
                             {"TIMER0_OVF", 9, 9, 11},
                             {"TIMER0_COMP", -1, 19, 10}};
  const char* devices[] = {"M8", "M16", "M32"};
  for (int d = 0; d < 3; ++d) {
    AvrHeader header(devices[d]);
    // Stops the test at once; with an empty macro list the lookups below would all give -1 and
    // bury the cause under mismatches.
    ASSERT_TRUE(header.Loaded()) << devices[d];
    for (const Register& r : kRegisters) {
      int expected = d == 0 ? r.m8 : d == 1 ? r.m16 : r.m32;
      std::optional<std::uint16_t> addr = header.Address(r.name);
      // Widened to int first, since -1 has no place in a 16-bit unsigned address.
      EXPECT_EQ(addr ? int(*addr) : -1, expected) << devices[d] << " " << r.name;
    }
    for (const Bit& b : kBits) {
      int expected = d == 0 ? b.m8 : d == 1 ? b.m16 : b.m32;
      EXPECT_EQ(header.Bit(b.name).value_or(-1), expected) << devices[d] << " " << b.name;
    }
    for (const Vector& v : kVectors) {
      int expected = d == 0 ? v.m8 : d == 1 ? v.m16 : v.m32;
      EXPECT_EQ(header.Vector(v.name).value_or(-1), expected) << devices[d] << " " << v.name;
    }
  }
}

}  // namespace
}  // namespace megainit::test
