/*
 * Drives a port page by box clicks, device changes and settings records, then checks the eight
 * register values it holds and the C fragment made from them. A click toggles one bit, GetSettings
 * gathers the rows into registers, and GeneratePortCode turns those and a device into text. A
 * device change clears the bits the new device lacks, but settings loaded after it are kept in
 * full, so the order of those two calls decides the result.
 */
#include <gtest/gtest.h>

#include "peripherals/port/PortCode.h"
#include "peripherals/port/PortPage.h"
#include "support/RecordingPrompter.h"

namespace megainit {
namespace {

class PortPageTest : public ::testing::Test {
 protected:
  // Must stay declared before page, which takes it in its initializer: members are constructed in
  // the order of their declaration.
  test::RecordingPrompter prompter;
  PortPage page{prompter};
};

TEST_F(PortPageTest, BoxesBuildTheirRowFromBitSevenDown) {
  // The eight boxes of a row have consecutive ids, bit 7 first. For DDRA, 1009 is 0x80 and 1016 is
  // 0x01, so both together give 0x81.
  struct Case {
    std::vector<int> clicks;
    PortSettings::Register reg;
    std::uint32_t value;
  } cases[] = {
      {{1025}, PortSettings::kDdrB, 0x80},        {{1072}, PortSettings::kPortD, 0x01},
      {{1063, 1064}, PortSettings::kDdrD, 0x03},  {{1009, 1016}, PortSettings::kDdrA, 0x81},
      {{1049, 1049}, PortSettings::kPortC, 0x00},  // ticked and cleared again
  };
  for (const Case& c : cases) {
    PortPage fresh{prompter};
    for (int id : c.clicks) fresh.UserClick(id);
    PortSettings s = fresh.GetSettings();
    // Looks at all eight registers, so a click that lands in a neighbouring row is noticed too.
    for (std::size_t r = 0; r < 8; ++r) {
      EXPECT_EQ(s.values[r], r == c.reg ? c.value : 0u) << "register " << r;
    }
  }
}

TEST_F(PortPageTest, SetSettingsShowsEveryBitAlsoInDisabledBoxes) {
  page.OnDeviceChanged(DeviceOf("M8"));
  PortSettings s;
  // Set after the device change on purpose: a device change clears such bits, loading settings
  // does not.
  s.values[PortSettings::kDdrA] = 0x01;
  s.values[PortSettings::kPortC] = 0x80;
  page.SetSettings(s);
  EXPECT_TRUE(page.IsChecked(1016));
  EXPECT_FALSE(page.IsEnabled(1016));
  EXPECT_TRUE(page.IsChecked(1049));
  EXPECT_EQ(page.GetSettings().values, s.values) << "kept and saved again";
  // ... but the ATmega8 fragment does not print them.
  std::string text = GeneratePortCode(page.GetSettings(), DeviceOf("M8")).text;
  EXPECT_EQ(text.find("PORTA"), std::string::npos);
  EXPECT_NE(text.find(" PORTC = 0x80;"), std::string::npos);
}

TEST_F(PortPageTest, SwitchingToM8ClearsWhatTheDeviceLacks) {
  page.UserClick(1041);  // DDRC bit 7
  page.UserClick(1040);  // PORTB bit 0
  page.UserClick(1009);  // DDRA bit 7
  page.OnDeviceChanged(DeviceOf("M8"));
  EXPECT_EQ(page.GetSettings().values[PortSettings::kDdrC], 0u);
  EXPECT_EQ(page.GetSettings().values[PortSettings::kDdrA], 0u);
  EXPECT_EQ(page.GetSettings().values[PortSettings::kPortB], 1u);
  // Two whole rows, since the ATmega8 has no port A.
  for (int id = 1009; id <= 1024; ++id) EXPECT_FALSE(page.IsEnabled(id)) << id;
  EXPECT_FALSE(page.IsEnabled(1041));
  EXPECT_FALSE(page.IsEnabled(1049));
  EXPECT_TRUE(page.IsEnabled(1042));
  // Going back to a larger device enables the boxes again but does not bring back the cleared
  // bits.
  page.OnDeviceChanged(DeviceOf("M32"));
  EXPECT_TRUE(page.IsEnabled(1041));
  EXPECT_FALSE(page.IsChecked(1041));
  EXPECT_EQ(page.GetSettings().values[PortSettings::kDdrC], 0u);
  PortSettings wide;
  wide.values[PortSettings::kDdrC] = 0x1C5;  // a hand-edited record: bits above bit 7 stay
  page.SetSettings(wide);
  page.OnDeviceChanged(DeviceOf("M8"));
  // Only bit 7 is taken out: 0x1C5 - 0x80 = 0x145.
  EXPECT_EQ(page.GetSettings().values[PortSettings::kDdrC], 0x145u);
}

TEST_F(PortPageTest, FragmentPrintsLowEightBitsPortBeforeDdr) {
  PortSettings s;
  // Register 4, for example, holds 0x741 and prints as 0x41. Values 0 to 3 are the DDR registers
  // and 4 to 7 the PORT registers, though the fragment prints them in pairs.
  for (std::size_t r = 0; r < 8; ++r) s.values[r] = 0x100u * 7 + 0x10u * r + 1;  // high bits too
  EXPECT_EQ(GeneratePortCode(s, DeviceOf("M32")).text,
            "//端口初始化\r\nvoid port_init(void)\r\n{\r\n PORTA = 0x41;\r\n DDRA  = 0x01;\r\n"
            " PORTB = 0x51;\r\n DDRB  = 0x11;\r\n PORTC = 0x61;\r\n DDRC  = 0x21;\r\n"
            " PORTD = 0x71;\r\n DDRD  = 0x31;\r\n}\r\n\r\n\r\n");
  EXPECT_TRUE(GeneratePortCode(s, DeviceOf("M32")).declarations.empty());
}

TEST_F(PortPageTest, RecordRoundTripsLittleEndian) {
  PortSettings s;
  s.values = {1, 2, 3, 0xFF, 0x12345678, 6, 7, 8};
  Bytes bytes = s.Pack();
  ASSERT_EQ(bytes.size(), PortSettings::kSize);
  // Each value takes four bytes, so values[4] starts at byte 16 and is stored as 78 56 34 12.
  EXPECT_EQ(bytes[16], 0x78);
  EXPECT_EQ(bytes[19], 0x12);
  EXPECT_EQ(PortSettings::Unpack(bytes).values, s.values);
  page.ApplySettingsRecord(bytes);
  EXPECT_EQ(page.SettingsRecord(), bytes);
}

}  // namespace
}  // namespace megainit
