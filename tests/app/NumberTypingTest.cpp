// Typing into a number edit, key by key: the page keeps the user's text while it reads
// as the number the page holds, and rewrites it only when the page changes the number
// (a unit change) or a save or load shows every number as the record holds it. A number
// whose figures are too large to print shows "超出范围".
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/SettingsFile.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/timer1/Timer1Page.h"
#include "peripherals/timer2/Timer2Page.h"
#include "peripherals/twi/TwiPage.h"
#include "peripherals/usart/UsartPage.h"
#include "support/TempDir.h"
#include "support/Workbench.h"

namespace megainit::test {
namespace {

struct NumberEdit {
  const char* name;
  const char* title;
  PageId page;
  int edit;
  std::function<void(Page&)> setUp;  // makes the edit take typing and the page compute
  int resultLine = 0;                // the line with the figures of the edit's number
  const char* absurd = "";           // a number whose figures there are too large to print
};

// A divided clock, so that every key runs the timer's search and shows the page state.
void DividedClock(Page& page, int clockList, int unitList, int unit) {
  page.UserSelect(clockList, 1);
  page.UserSelect(unitList, unit);
}

const NumberEdit kNumberEdits[] = {
    {"Timer0TimeUs", "Timer0", PageId::kTimer0, Timer8Page::kTimeEdit,
     [](Page& p) { DividedClock(p, Timer8Page::kClockList, Timer8Page::kUnitList, 0); },
     Timer8Page::kResultLine, "1234567890123456"},
    {"Timer0TimeMs", "Timer0", PageId::kTimer0, Timer8Page::kTimeEdit,
     [](Page& p) { DividedClock(p, Timer8Page::kClockList, Timer8Page::kUnitList, 1); },
     Timer8Page::kResultLine, "1e150"},
    {"Timer2Time", "Timer2", PageId::kTimer2, Timer8Page::kTimeEdit,
     [](Page& p) { DividedClock(p, Timer8Page::kClockList, Timer8Page::kUnitList, 1); },
     Timer8Page::kResultLine, "1234567890123456"},
    {"Timer2Tosc", "Timer2", PageId::kTimer2, Timer2Page::kToscEdit,
     [](Page& p) {
       DividedClock(p, Timer8Page::kClockList, Timer8Page::kUnitList, 0);
       p.UserClick(Timer2Page::kAsyncCheck);
     }},
    {"Timer1Time", "Timer1", PageId::kTimer1, Timer1Page::kTimeEdit,
     [](Page& p) { DividedClock(p, Timer1Page::kClockList, Timer1Page::kUnitList, 1); },
     Timer1Page::kResultLine, "1e150"},
    {"TwiRate", "TWI", PageId::kTwi, TwiPage::kRateEdit, [](Page&) {}, TwiPage::kResultLabel,
     "1e-150"},
    {"AdcVoltage", "ADC", PageId::kAdc, AdcPage::kVoltageEdit, [](Page&) {}},
    {"UsartBaud", "串口通信", PageId::kUsart, UsartPage::kBaudCombo, [](Page&) {}},
};

const char* const kTypedTexts[] = {"0.000015", "1234567890123456", "2.5e3", "12."};

class NumberTyping : public ::testing::TestWithParam<NumberEdit> {
 protected:
  Page& SetUpPage(Workbench& bench) {
    bench.Use(GetParam().title);
    Page& page = bench.dialog.page(GetParam().page);
    GetParam().setUp(page);
    return page;
  }

  // Types text one key at a time; returns the first text the edit did not keep, if any.
  static std::string TypeKeyByKey(Page& page, int edit, const std::string& text) {
    page.UserType(edit, "");
    for (std::size_t n = 1; n <= text.size(); ++n) {
      std::string typed = text.substr(0, n);
      page.UserType(edit, typed);
      if (page.Text(edit) != typed) return typed + " became " + page.Text(edit);
    }
    return {};
  }
};

TEST_P(NumberTyping, EveryKeyLeavesExactlyTheTypedText) {
  for (const char* text : kTypedTexts) {
    SCOPED_TRACE(text);
    Workbench bench;
    Page& page = SetUpPage(bench);
    bench.prompter.entries.clear();
    EXPECT_EQ(TypeKeyByKey(page, GetParam().edit, text), "");
    // No key of a number still being typed ("2.5e") is a complaint.
    EXPECT_TRUE(bench.prompter.entries.empty()) << bench.prompter.entries.front().text;
  }
}

// A save counts the typing as finished: the edit then shows what a load of the record
// shows, and a load into a window that reads the same number otherwise shows it so too.
TEST_P(NumberTyping, SaveAndLoadShowTheNumberAsTheRecordHoldsIt) {
  if (GetParam().page == PageId::kUsart) GTEST_SKIP() << "the baud rate is an integer";
  TempDir dir;
  Workbench saving;
  Page& saved = SetUpPage(saving);
  ASSERT_EQ(TypeKeyByKey(saved, GetParam().edit, "12."), "");
  ASSERT_TRUE(SaveSettings(saving.dialog, dir / "a.avr"));
  EXPECT_EQ(saved.Text(GetParam().edit), "12");

  Workbench loading;
  Page& loaded = SetUpPage(loading);
  ASSERT_EQ(TypeKeyByKey(loaded, GetParam().edit, "12."), "");
  ASSERT_TRUE(LoadSettings(loading.dialog, dir / "a.avr").Complete());
  EXPECT_EQ(loaded.Text(GetParam().edit), "12");
}

// A number far from what the timer or bus can make has an error figure of as many
// digits; the line says that it is out of range instead.
TEST_P(NumberTyping, AnAbsurdNumberShowsOutOfRange) {
  if (GetParam().resultLine == 0) GTEST_SKIP() << "the edit has no figures of its own";
  Workbench bench;
  Page& page = SetUpPage(bench);
  page.UserType(GetParam().edit, GetParam().absurd);
  EXPECT_TRUE(page.Text(GetParam().resultLine).ends_with("超出范围"))
      << page.Text(GetParam().resultLine);
}

INSTANTIATE_TEST_SUITE_P(EveryNumberEdit, NumberTyping, ::testing::ValuesIn(kNumberEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// A unit change changes the number, and with it the user's text.
TEST(NumberTypingUnits, AUnitChangeShowsTheConvertedNumber) {
  Workbench bench;
  bench.Use("Timer0");
  Page& page = bench.dialog.page(PageId::kTimer0);
  DividedClock(page, Timer8Page::kClockList, Timer8Page::kUnitList, 1);
  page.UserType(Timer8Page::kTimeEdit, "0.000015");
  page.UserSelect(Timer8Page::kUnitList, 0);
  EXPECT_EQ(page.Text(Timer8Page::kTimeEdit), "0.015");
}

}  // namespace
}  // namespace megainit::test
