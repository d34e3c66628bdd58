// Each chip's descriptor against avr-libc's header for that chip: the vector numbers and
// which peripherals, bits and pins exist.
#include "core/Device.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "hardware/AvrHeader.h"
#include "support/AvrCompile.h"

namespace megainit::test {
namespace {

// Checks the lookup both ways for each vector name: name to number, then number back to name, so
// two names sharing one number would fail.
TEST(DeviceHeader, VectorNumbersAreAvrLibcs) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  for (const Device& device : Devices()) {
    AvrHeader header{std::string(device.name)};
    // An assertion ends the whole test here, so devices after one whose header did not load go
    // unchecked.
    ASSERT_TRUE(header.Loaded()) << device.name;
    // avr-libc counts the reset vector as 0, the generated text as 1.
    for (std::string_view name : device.vectors) {
      std::optional<int> avrLibc = header.Vector(std::string(name));
      // Must stay an assertion: the lines below dereference the optional.
      ASSERT_TRUE(avrLibc.has_value()) << device.name << " " << name;
      EXPECT_EQ(device.VectorNumber(name), *avrLibc + 1) << device.name << " " << name;
      EXPECT_EQ(device.VectorName(*avrLibc + 1), name) << device.name;
    }
    // No vector avr-libc knows is missing.
    std::vector<int> every(device.vectors.size());
    // Fills 1 to n for n vectors. The list holds no reset entry, so avr-libc's numbers 1 to n must
    // match it without a gap or an extra.
    std::iota(every.begin(), every.end(), 1);
    EXPECT_EQ(header.VectorNumbers(), every) << device.name;
    // VectorNumber gives 0 for a name the device lacks; 0 is free for this because the generated
    // text numbers reset as 1.
    EXPECT_EQ(device.VectorNumber("TIMER0_COMP") != 0, device.hasTimer0Compare) << device.name;
    EXPECT_EQ(device.VectorNumber("INT2") != 0, device.hasInt2) << device.name;
  }
}

TEST(DeviceHeader, PeripheralsBitsAndPinsAreAvrLibcs) {
  MEGAINIT_SKIP_WITHOUT_AVR_GCC();
  for (const Device& device : Devices()) {
    const std::string name(device.name);
    AvrHeader header(name);
    ASSERT_TRUE(header.Loaded()) << name;
    EXPECT_EQ(device.hasInt2, header.Bit("INT2").has_value()) << name;
    EXPECT_EQ(device.hasTimer0Compare, header.Address("OCR0").has_value()) << name;
    EXPECT_EQ(device.hasTimer0Compare, header.Bit("FOC0").has_value()) << name;
    // MUX4 is a fifth channel-select bit: five bits make 32 codes, four make 16.
    EXPECT_EQ(device.adcChannelCodes, header.Bit("MUX4") ? 32 : 16) << name;
    for (int port = 0; port < 4; ++port) {
      EXPECT_EQ(device.HasPort(port),
                header.Address(std::string("PORT") + static_cast<char>('A' + port)).has_value())
          << name << " port " << port;
      for (int bit = 0; bit < 8; ++bit) {
        std::string pin = std::string("P") + static_cast<char>('A' + port) + std::to_string(bit);
        // The shift binds tighter than the mask, but != binds tighter than &, hence the outer
        // parentheses. Port 1, bit 3 tests the pin "PB3".
        EXPECT_EQ((device.portPins[static_cast<std::size_t>(port)] >> bit & 1) != 0,
                  header.Bit(pin).has_value())
            << name << " " << pin;
      }
    }
    // WDCE guards a prescaler change too; WDTOE only turning the watchdog off.
    bool wdce = device.watchdogChange == WatchdogChange::kTimedByWdce;
    // Together with the next check, this demands exactly one of the two bit names in each header.
    EXPECT_EQ(wdce, header.Bit("WDCE").has_value()) << name;
    EXPECT_EQ(!wdce, header.Bit("WDTOE").has_value()) << name;

    // avr-libc defines the old SIG_ names only when this macro is set, so the header is read a
    // second time with it.
    AvrHeader deprecated(name, "-D__AVR_LIBC_DEPRECATED_ENABLE__=1");
    ASSERT_TRUE(deprecated.Loaded()) << name;
    // Expected on every device, this also shows that the macro took effect; otherwise a missing
    // SIG_USART_RECV below would prove nothing.
    EXPECT_TRUE(deprecated.Defined("SIG_UART_RECV")) << name;
    EXPECT_EQ(device.uartSignalNames, !deprecated.Defined("SIG_USART_RECV")) << name;
  }
}

}  // namespace
}  // namespace megainit::test
