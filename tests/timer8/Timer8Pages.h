// What the tests of the behaviour both 8-bit timer pages share need to know about each
// page: its type and record, the names its texts use, its prescaler and its own
// controls.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "app/PageTable.h"
#include "peripherals/timer0/Timer0Code.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer2/Timer2Code.h"
#include "peripherals/timer2/Timer2Page.h"

namespace megainit::test {

// The values the init function writes into the counter and the compare register.
struct WrittenCounts {
  int tcnt;
  int ocr;
};

struct Timer0Pages {
  using Page = Timer0Page;
  using Settings = Timer0Settings;
  static constexpr const char* kName = "Timer0";
  static constexpr PageId kPageId = PageId::kTimer0;
  static constexpr const char* kKey = "t0";
  static constexpr std::size_t kRecordSize = 56;
  // The names in the page's texts and in the generated source.
  static constexpr const char* kPin = "OC0";
  static constexpr const char* kCounter = "TCNT0";
  static constexpr const char* kCompare = "OCR0";
  static constexpr const char* kOverflowBit = "TOIE0";
  static constexpr const char* kCompareBit = "OCIE0";
  static constexpr const char* kForceBit = "FOC0";
  static constexpr const char* kControl = "TCCR0";
  static constexpr int kOverflowMask = 0x01;  // in TIMSK
  static constexpr int kCompareMask = 0x02;
  static constexpr const char* kCompareVector = "timer0_comp_isr:11";
  static constexpr const char* kOverflowVector = "timer0_ovf_isr:12";
  // The division factor of each clock source; 0 where there is none (the T0 pin).
  static constexpr std::array<int, 8> kDividers{0, 1, 8, 64, 256, 1024, 0, 0};
  static inline const std::vector<std::string> kClockItems{
      "无时钟,定时器不工作",        "1", "8", "64", "256", "1024", "时钟由T0引脚输入,下降沿触发",
      "时钟由T0引脚输入,上升沿触发"};
  static constexpr const char* kFreshFragment =
      "//定时器T0初始化\r\nvoid timer0_init(void)\r\n{\r\n TCCR0  = 0x00;//停止定时器\r\n"
      " TCNT0  = 0x00;//初始值\r\n OCR0   = 0xFF;//匹配值\r\n TIMSK |= 0x00;//中断允许\r\n"
      " TCCR0  = 0x00;//启动定时器\r\n}\r\n\r\n\r\n";

  // What the main window tells a page after creating it, besides the crystal.
  static void Prepare(Page& page) { page.OnDeviceChanged(DeviceOf("M32")); }
  static std::string Fragment(Page& page) { return page.GenerateCode(DeviceOf("M32")).text; }
  static WrittenCounts Written(const Settings& s) {
    Timer0Registers r = ComputeTimer0Registers(s, DeviceOf("M32"));
    return {r.tcnt0, r.ocr0};
  }

  // The page's own controls for the tests that drive every control.
  static std::vector<std::string> ClockSetups() { return {"crystal"}; }
  static void ApplyClockSetup(Page& /*page*/, const std::string& /*setup*/, int /*step*/) {}
  template <class Rng>
  static std::string OwnAction(Page& page, Rng& rng) {
    static const char* const kDevices[] = {"M8", "M16", "M32"};
    const char* device = kDevices[rng() % 3];
    page.OnDeviceChanged(DeviceOf(device));
    return std::string("device ") + device;
  }
  template <class Rng>
  static void RandomizeOwnFields(Settings& /*s*/, Rng& /*rng*/) {}
  static void ConfigureOwnControls(Page& /*page*/) {}
  static void ExpectOwnFields(const Settings& /*saved*/) {}
};

struct Timer2Pages {
  using Page = Timer2Page;
  using Settings = Timer2Settings;
  static constexpr const char* kName = "Timer2";
  static constexpr PageId kPageId = PageId::kTimer2;
  static constexpr const char* kKey = "t2";
  static constexpr std::size_t kRecordSize = 72;
  static constexpr const char* kPin = "OC2";
  static constexpr const char* kCounter = "TCNT2";
  static constexpr const char* kCompare = "OCR2";
  static constexpr const char* kOverflowBit = "TOIE2";
  static constexpr const char* kCompareBit = "OCIE2";
  static constexpr const char* kForceBit = "FOC2";
  static constexpr const char* kControl = "TCCR2";
  static constexpr int kOverflowMask = 0x40;
  static constexpr int kCompareMask = 0x80;
  static constexpr const char* kCompareVector = "timer2_comp_isr:5";
  static constexpr const char* kOverflowVector = "timer2_ovf_isr:6";
  static constexpr std::array<int, 8> kDividers{0, 1, 8, 32, 64, 128, 256, 1024};
  static inline const std::vector<std::string> kClockItems{
      "无时钟,定时器不工作", "1", "8", "32", "64", "128", "256", "1024"};
  static constexpr const char* kFreshFragment =
      "//定时器T2初始化\r\nvoid timer2_init(void)\r\n{\r\n TCCR2  = 0x00;//停止定时器\r\n"
      " ASSR   = 0x00;//异步时钟模式\r\n TCNT2  = 0x00;//初始值\r\n OCR2   = 0xFF;//匹配值\r\n"
      " TIMSK |= 0x00;//中断允许\r\n TCCR2  = 0x00;//启动定时器\r\n}\r\n\r\n\r\n";

  static void Prepare(Page& /*page*/) {}
  static std::string Fragment(Page& page) { return page.GenerateCode(DeviceOf("M32")).text; }
  static WrittenCounts Written(const Settings& s) {
    Timer2Registers r = ComputeTimer2Registers(s);
    return {r.tcnt2, r.ocr2};
  }

  // The crystal, then the TOSC1 pin at frequencies usable and not.
  static std::vector<std::string> ClockSetups() {
    return {"crystal", "32.768", "0", "0.2", "-7", "1e300"};
  }
  static void ApplyClockSetup(Page& page, const std::string& setup, int step) {
    if (setup == "crystal") return;
    if (!page.IsChecked(Page::kAsyncCheck)) page.UserClick(Page::kAsyncCheck);
    page.UserType(Page::kToscEdit, setup);
    page.UserSelect(Page::kToscUnitList, step % 3);
  }
  template <class Rng>
  static std::string OwnAction(Page& page, Rng& rng) {
    static const char* const kTosc[] = {"32.768", "1", "0", "", "2.", "x", "-4", "1e12"};
    switch (rng() % 3) {
      case 0:
        page.UserClick(Page::kAsyncCheck);
        return "AS2";
      case 1: {
        const char* text = kTosc[rng() % 8];
        page.UserType(Page::kToscEdit, text);
        return std::string("TOSC1 ") + text;
      }
      default: {
        int unit = static_cast<int>(rng() % 3);
        page.UserSelect(Page::kToscUnitList, unit);
        return "TOSC1 unit " + std::to_string(unit);
      }
    }
  }
  template <class Rng>
  static void RandomizeOwnFields(Settings& s, Rng& rng) {
    s.async = static_cast<int>(rng() % 2);
    s.toscFrequency = std::array{32.768, 0.032768, 1.0, 0.0, -1.0}[rng() % 5];
    s.toscUnit = static_cast<int>(rng() % 4);  // 3 is outside the list
  }
  // The timer from a 32.768 kHz watch crystal on TOSC1.
  static void ConfigureOwnControls(Page& page) {
    page.UserClick(Page::kAsyncCheck);
    page.UserSelect(Page::kToscUnitList, 1);
    page.UserType(Page::kToscEdit, "32.768");
  }
  static void ExpectOwnFields(const Settings& saved) {
    EXPECT_EQ(saved.async, 1);
    EXPECT_EQ(saved.toscFrequency, 32.768);
    EXPECT_EQ(saved.toscUnit, 1);
  }
};

}  // namespace megainit::test
