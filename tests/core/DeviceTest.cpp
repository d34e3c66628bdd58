// The one lookup from the device list's text to a chip's descriptor.
#include "core/Device.h"

#include <gtest/gtest.h>

namespace megainit {
namespace {

TEST(Device, EveryListTextFindsItsOwnDescriptor) {
  ASSERT_EQ(Devices().size(), 3u);
  for (const Device& device : Devices()) {
    EXPECT_EQ(&DeviceOf(device.name), &device) << device.name;
  }
  EXPECT_EQ(Atmega32().name, "M32");
  EXPECT_EQ(DeviceOf("M8").name, "M8");
}

TEST(Device, ATextNamingNoChipGetsTheAtmega32) {
  for (const char* text : {"", "M64", "m8", "M8 ", "M1", "ATmega8"}) {
    EXPECT_EQ(&DeviceOf(text), &Atmega32()) << '"' << text << '"';
  }
}

TEST(Device, VectorNamesAndNumbersAreInverse) {
  for (const Device& device : Devices()) {
    for (int n = 2; n < 2 + static_cast<int>(device.vectors.size()); ++n) {
      EXPECT_EQ(device.VectorNumber(device.VectorName(n)), n) << device.name;
    }
    // The reset vector and numbers past the table have no name.
    for (int n : {-1, 0, 1, 2 + static_cast<int>(device.vectors.size())}) {
      EXPECT_TRUE(device.VectorName(n).empty()) << device.name << " " << n;
    }
    EXPECT_EQ(device.VectorNumber(""), 0);
    EXPECT_EQ(device.VectorNumber("NO_SUCH"), 0);
  }
}

}  // namespace
}  // namespace megainit
