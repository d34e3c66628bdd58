// Saving and loading whole configurations as the window does it: what a saved file holds,
// in which order a load applies it, and what it ignores.
#include "app/SettingsFile.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>

#include "peripherals/extint/ExtIntPage.h"
#include "peripherals/port/PortPage.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileRecord.h"
#include "support/SettingsHelpers.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

// The page keys in the order a file holds them.
const std::vector<std::pair<PageId, std::string>> kKeyOrder{
    {PageId::kAdc, "adc"},   {PageId::kExtInt, "int"},   {PageId::kPort, "port"},
    {PageId::kSpi, "spi"},   {PageId::kTimer0, "t0"},    {PageId::kTimer1, "t1"},
    {PageId::kTimer2, "t2"}, {PageId::kWatchdog, "dog"}, {PageId::kComparator, "cmp"},
    {PageId::kTwi, "twi"},   {PageId::kUsart, "usart"},
};

PortPage& Port(Workbench& bench) {
  return static_cast<PortPage&>(bench.dialog.page(PageId::kPort));
}
ExtIntPage& ExtInt(Workbench& bench) {
  return static_cast<ExtIntPage&>(bench.dialog.page(PageId::kExtInt));
}

// A settings file written line by line: "[param]", then key=value lines.
std::string File(std::initializer_list<std::pair<std::string, std::string>> keys) {
  std::string text = "[param]\r\n";
  for (const auto& [key, value] : keys) text += key + "=" + value + "\r\n";
  return text;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text, const std::string& name = "in.avr") {
    WriteBytes(dir_ / name, text);
    return dir_ / name;
  }
  LoadReport Load(Workbench& bench, const std::string& text) {
    return LoadSettingsFromDialog(bench.dialog, Write(text));
  }

  TempDir dir_;
};

TEST_F(SettingsFileTest, EveryPageThatHasARecordHasTheKeyOfItsPlace) {
  std::vector<std::pair<PageId, std::string>> written;
  for (PageId id : SettingsWriteOrder()) written.emplace_back(id, RowOf(id).settingsKey);
  EXPECT_EQ(written, kKeyOrder);
  for (PageId id : {PageId::kFunction, PageId::kPin, PageId::kCode}) {
    EXPECT_EQ(RowOf(id).settingsKey, nullptr);
  }
}

TEST_F(SettingsFileTest, StartUpConfigurationSavesItsKeysInOrder) {
  Workbench bench;
  ASSERT_TRUE(SaveSettings(bench.dialog, dir_ / "s.avr"));
  const std::map<std::string, std::string> initial{{"int", std::string(26, '0')},
                                                   {"port", std::string(66, '0')}};
  std::string expected =
      "[param]\r\nxtal=8.0000\r\ndevice=M32\r\nmake=" + std::string(146, '0') + "\r\n";
  int pages = 0;
  for (const auto& [id, key] : kKeyOrder) {
    Page& page = bench.dialog.page(id);
    ++pages;
    auto known = initial.find(key);
    std::string value = known != initial.end() ? known->second : Hex(page.SettingsRecord());
    ASSERT_EQ(value.size(), 2 * page.SettingsSize() + 2) << key;
    expected += key + "=" + value + "\r\n";
  }
  EXPECT_GE(pages, 2);  // PORT and external interrupts at least
  EXPECT_EQ(ReadBytes(dir_ / "s.avr"), expected);
}

// Every record that exists comes back as it was saved, and so does the source.
TEST_F(SettingsFileTest, EveryRecordRoundTrips) {
  Workbench saved;
  MakeSettings withDac;
  withDac.fields[5] = 1;  // a disabled box: kept and stored, nothing else reads it
  saved.dialog.function().SetSettings(withDac);
  saved.PickCrystal("11.0592");
  saved.PickDevice("M16");
  // Ticked in the order a load replays the boxes, so the tabs come back in this order.
  for (PageId id : FunctionReplayOrder()) {
    saved.Use(RowOf(id).title);
  }
  Port(saved).UserClick(PortPage::RowStart(PortSettings::kDdrB));       // DDRB bit 7
  Port(saved).UserClick(PortPage::RowStart(PortSettings::kPortD) + 7);  // PORTD bit 0
  ExtInt(saved).UserSelect(ExtIntPage::kInt0List, 3);
  ExtInt(saved).UserSelect(ExtIntPage::kInt2List, 2);
  ASSERT_TRUE(SaveSettings(saved.dialog, dir_ / "all.avr"));

  Workbench loaded;
  LoadReport report = LoadSettingsFromDialog(loaded.dialog, dir_ / "all.avr");
  EXPECT_TRUE(report.Complete()) << (report.warnings.empty() ? "" : report.warnings[0]);
  EXPECT_EQ(loaded.dialog.function().GetSettings().fields,
            saved.dialog.function().GetSettings().fields);
  EXPECT_EQ(loaded.dialog.function().GetSettings().fields[5], 1);
  for (const auto& [id, key] : kKeyOrder) {
    EXPECT_EQ(loaded.dialog.page(id).SettingsRecord(), saved.dialog.page(id).SettingsRecord())
        << key;
  }
  EXPECT_EQ(Port(loaded).GetSettings().values[PortSettings::kDdrB], 0x80u);
  EXPECT_EQ(ExtInt(loaded).GetSettings().int2, 2);
  EXPECT_EQ(loaded.dialog.SelectedText(MainDialog::kCrystalList), "11.0592");
  EXPECT_EQ(loaded.dialog.CurrentDevice().name, "M16");
  EXPECT_EQ(loaded.dialog.tab().TabTitles(), saved.dialog.tab().TabTitles());
  EXPECT_EQ(Saved(loaded.dialog), Saved(saved.dialog));
  EXPECT_EQ(loaded.Generate(), saved.Generate());
}

TEST_F(SettingsFileTest, RecordsOfPagesNotInUseAreNotRead) {
  Workbench saved;
  saved.Use("PORT");
  Port(saved).UserClick(PortPage::RowStart(PortSettings::kDdrB));
  saved.dialog.function().UserClick(RowOf(PageId::kPort).checkId);  // PORT out of use again
  ASSERT_TRUE(SaveSettings(saved.dialog, dir_ / "s.avr"));
  ASSERT_NE(ReadBytes(dir_ / "s.avr").find("port=0000000080"), std::string::npos);

  Workbench loaded;
  LoadSettingsFromDialog(loaded.dialog, dir_ / "s.avr");
  EXPECT_EQ(Port(loaded).GetSettings().values[PortSettings::kDdrB], 0u);
  EXPECT_EQ(loaded.dialog.tab().TabTitles(), (std::vector<std::string>{"功能选择", "代码浏览"}));
}

// The device change reaches the pages before their records: the ATmega8 clears port A
// and INT2, and the records loaded afterwards set them again.
TEST_F(SettingsFileTest, CrystalAndDeviceComeBeforeTheRecords) {
  PortSettings port;
  port.values[PortSettings::kDdrA] = 0xFF;
  ExtIntSettings ext{1, 2, 2};
  Workbench bench;
  LoadReport report = Load(
      bench, File({{"xtal", "16.0000"},
                   {"device", "M8"},
                   {"make", EncodeRecord(MakeRecord({MakeSettings::kPort, MakeSettings::kExtInt}))},
                   {"port", EncodeRecord(port.Pack())},
                   {"int", EncodeRecord(ext.Pack())}}));
  EXPECT_TRUE(report.Complete());
  EXPECT_EQ(bench.dialog.SelectedText(MainDialog::kCrystalList), "16.0000");
  EXPECT_EQ(bench.dialog.CurrentDevice().name, "M8");
  EXPECT_EQ(Port(bench).GetSettings().values[PortSettings::kDdrA], 0xFFu);
  EXPECT_EQ(ExtInt(bench).GetSettings(), ext);
  EXPECT_EQ(bench.dialog.tab().TabTitles(),
            (std::vector<std::string>{"功能选择", "PORT", "外中断", "代码浏览"}));
  EXPECT_EQ(bench.dialog.tab().CurrentTab(), 0);
}

TEST_F(SettingsFileTest, StoredTextsSelectAsTheListsDo) {
  struct Case {
    const char* xtal;
    const char* device;
    const char* crystalShown;
    const char* deviceShown;
    std::size_t warnings;
  } cases[] = {
      {"1", "m1", "1.0000", "M16", 0},    {"10", "M", "10.000", "M8", 0},
      {"14", "M32", "14.0000", "M32", 0}, {"3.0", "M64", "8.0000", "M32", 2},
      {"", "", "8.0000", "M32", 2},
  };
  for (const Case& c : cases) {
    Workbench bench;
    LoadReport report = Load(bench, File({{"xtal", c.xtal}, {"device", c.device}}));
    EXPECT_EQ(bench.dialog.SelectedText(MainDialog::kCrystalList), c.crystalShown) << c.xtal;
    EXPECT_EQ(bench.dialog.CurrentDevice().name, c.deviceShown) << c.device;
    EXPECT_EQ(report.warnings.size(), c.warnings) << c.xtal;
  }
}

// A damaged "make" stops the load after the crystal and device: no tab changes, no
// record is applied, and the load dialog still empties the code view.
TEST_F(SettingsFileTest, DamagedMakeIgnoresTheRestOfTheFile) {
  PortSettings port;
  port.values[PortSettings::kDdrB] = 0x0F;
  std::string make = EncodeRecord(MakeRecord({MakeSettings::kPort}));
  std::string badCheck = make;
  badCheck.back() = '2';  // the sum is 0x01
  std::string notHex = make;
  notHex[10] = 'x';
  std::optional<std::string> values[] = {std::nullopt, make.substr(1), make + "0",
                                         badCheck,     notHex,         std::string()};
  for (const std::optional<std::string>& value : values) {
    Workbench bench;
    bench.Use("外中断");
    bench.Use("PORT");
    bench.dialog.code().SetCodeText("old source");
    std::string text = File({{"xtal", "16.0000"}, {"port", EncodeRecord(port.Pack())}});
    if (value) text += "make=" + *value + "\r\n";
    LoadReport report = Load(bench, text);
    EXPECT_FALSE(report.makeApplied);
    EXPECT_NE(report.makeError.find("\"make\""), std::string::npos);
    EXPECT_EQ(bench.dialog.SelectedText(MainDialog::kCrystalList), "16.0000");
    EXPECT_EQ(Port(bench).GetSettings().values[PortSettings::kDdrB], 0u);
    EXPECT_EQ(bench.dialog.tab().TabTitles(),
              (std::vector<std::string>{"功能选择", "外中断", "PORT", "代码浏览"}));
    EXPECT_EQ(bench.dialog.tab().CurrentTab(), 0);
    EXPECT_EQ(bench.dialog.code().CodeText(), "");
  }
}

TEST_F(SettingsFileTest, DamagedPageRecordsKeepTheirPageAndTheRestApplies) {
  PortSettings port;
  port.values[PortSettings::kPortC] = 0x33;
  std::string good = EncodeRecord(port.Pack());
  std::string badCheck = good;
  badCheck[good.size() - 1] = good.back() == '0' ? '1' : '0';
  std::string notHex = good;
  notHex[0] = 'G';
  ExtIntSettings ext{4, 0, 1};
  for (const std::string& value :
       {good.substr(0, good.size() - 1), good + "00", badCheck, notHex}) {
    Workbench bench;
    bench.Use("PORT");
    Port(bench).UserClick(PortPage::RowStart(PortSettings::kDdrD));  // the value it keeps
    LoadReport report =
        Load(bench,
             File({{"make", EncodeRecord(MakeRecord({MakeSettings::kPort, MakeSettings::kExtInt}))},
                   {"port", value},
                   {"int", EncodeRecord(ext.Pack())}}));
    EXPECT_TRUE(report.makeApplied);
    ASSERT_EQ(report.warnings.size(), 3u);  // no xtal, no device, the port record
    EXPECT_NE(report.warnings[2].find("\"port\" was ignored"), std::string::npos);
    PortSettings kept;
    kept.values[PortSettings::kDdrD] = 0x80;
    EXPECT_EQ(Port(bench).GetSettings().values, kept.values) << value;
    EXPECT_EQ(ExtInt(bench).GetSettings(), ext);
    EXPECT_EQ(bench.dialog.tab().TabTitles(),
              (std::vector<std::string>{"功能选择", "PORT", "外中断", "代码浏览"}));
  }
}

TEST_F(SettingsFileTest, MakeWithNoPageRemovesEveryPeripheralTab) {
  Workbench bench;
  bench.Use("PORT");
  bench.Use("外中断");
  bench.dialog.function().UserClick(FunctionPage::kFirstRadio);  // the pin-diagram tab
  LoadReport report = Load(bench, File({{"make", std::string(146, '0')}}));
  EXPECT_TRUE(report.makeApplied);
  EXPECT_EQ(bench.dialog.tab().TabTitles(),
            (std::vector<std::string>{"功能选择", "引脚图", "代码浏览"}));
}

TEST_F(SettingsFileTest, FileWithoutMakeSetsTheCrystalOnly) {
  Workbench bench;
  bench.Use("PORT");
  bench.PickDialect("ICC");
  bench.Generate();
  LoadReport report = Load(bench, "[param]\nxtal=16.0000\n");
  EXPECT_FALSE(report.makeApplied);
  EXPECT_EQ(bench.dialog.CrystalMhz(), 16.0);
  EXPECT_EQ(bench.dialog.tab().TabTitles(),
            (std::vector<std::string>{"功能选择", "PORT", "代码浏览"}));
  EXPECT_EQ(bench.dialog.code().CodeText(), "");
  EXPECT_EQ(bench.dialog.Selection(MainDialog::kCompilerList), 1);  // the dialect stays
}

// Files that are no settings file at all load without a crash or a hang and change
// nothing; a settings file inside a big one is still read.
TEST_F(SettingsFileTest, JunkChangesNothing) {
  std::mt19937 random(3);
  std::string noise(1 << 16, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  std::string nuls = File({{"xtal", "16.0000"}});
  for (char& c : nuls) c = c == '=' ? '\0' : c;
  const std::string longXtal =
      File({{"xtal", "16.0000" + std::string(100000, '0')}, {"device", std::string(100000, 'M')}});
  // As big as a file may be, with room for a settings file at its end.
  std::string big(static_cast<std::size_t>(ProfileFile::kMaxSize) - 4096, 'x');
  for (std::size_t i = 100000; i < big.size(); i += 100000) big[i] = '\n';

  Workbench startUp;
  const std::string unchanged = Saved(startUp.dialog);
  for (const std::string& text : {noise, nuls, longXtal, big, std::string()}) {
    Workbench bench;
    LoadReport report = Load(bench, text);
    EXPECT_TRUE(report.fileRead);
    EXPECT_FALSE(report.makeApplied);
    EXPECT_EQ(Saved(bench.dialog), unchanged);
  }

  Workbench bench;
  Load(bench, big + "\n" + File({{"xtal", "16.0000"}}));
  EXPECT_EQ(bench.dialog.SelectedText(MainDialog::kCrystalList), "16.0000");
}

TEST_F(SettingsFileTest, MissingFileIsReportedAndStillResetsTheView) {
  Workbench bench;
  bench.Use("PORT");
  bench.Generate();
  LoadReport report = LoadSettingsFromDialog(bench.dialog, dir_ / "none.avr");
  EXPECT_FALSE(report.fileRead);
  EXPECT_EQ(report.fileError, "it does not exist");
  EXPECT_EQ(bench.dialog.code().CodeText(), "");
  EXPECT_EQ(bench.dialog.tab().CurrentTab(), 0);
  EXPECT_FALSE(bench.dialog.IsLoading());
}

// Saving over a file written elsewhere keeps its other sections and lines: keys found
// are updated where they stand, the others are added to the end of "param".
TEST_F(SettingsFileTest, SavingKeepsForeignSectionsAndLines) {
  const std::string foreign =
      "; notes of the user\n"
      "[Project]\n"
      "name=motor board\n"
      "\n"
      "[param]\n"
      "XTAL=1.0000\n"
      "author=me\n"
      "\n"
      "[tail]\n"
      "x=1\n";
  Workbench bench;
  std::filesystem::path path = Write(foreign, "shared.avr");
  ASSERT_TRUE(SaveSettings(bench.dialog, path));

  std::string fresh = Saved(bench.dialog);  // "[param]\r\nxtal=8.0000\r\n" + the other keys
  std::string others = fresh.substr(fresh.find("device="));
  EXPECT_EQ(ReadBytes(path),
            "; notes of the user\r\n"
            "[Project]\r\n"
            "name=motor board\r\n"
            "\r\n"
            "[param]\r\n"
            "XTAL=8.0000\r\n"
            "author=me\r\n" +
                others +
                "\r\n"
                "[tail]\r\n"
                "x=1\r\n");
  Workbench loaded;
  EXPECT_TRUE(LoadSettingsFromDialog(loaded.dialog, path).makeApplied);
}

}  // namespace
}  // namespace megainit::test
