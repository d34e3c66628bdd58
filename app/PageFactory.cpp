/*
 * Makes the configuration pages, one function for each kind, and hands the caller sole ownership
 * of a new page at every call. Six functions give a page class of their own; ADC, Timer1,
 * watchdog, comparator and TWI share one placeholder class.
 */
#include "app/PageFactory.h"

#include "peripherals/extint/ExtIntPage.h"
#include "peripherals/port/PortPage.h"
#include "peripherals/spi/SpiPage.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer2/Timer2Page.h"
#include "peripherals/usart/UsartPage.h"

namespace megainit {
namespace {

// The result is a Page like the others, so MainDialog can create it, tell it of changes and ask it
// for code without a special case.
std::unique_ptr<Page> Placeholder(Prompter& prompter) {
  return std::make_unique<PlaceholderPage>(prompter);
}

}  // namespace

// clang-format off
std::unique_ptr<Page> MakeAdcPage(Prompter& p) { return Placeholder(p); }
std::unique_ptr<Page> MakeSpiPage(Prompter& p) { return std::make_unique<SpiPage>(p); }
std::unique_ptr<Page> MakeTimer0Page(Prompter& p) { return std::make_unique<Timer0Page>(p); }
// Returning the base type keeps callers unaffected by which class is made here.
std::unique_ptr<Page> MakeTimer1Page(Prompter& p) { return Placeholder(p); }
std::unique_ptr<Page> MakeTimer2Page(Prompter& p) { return std::make_unique<Timer2Page>(p); }
std::unique_ptr<Page> MakePortPage(Prompter& p) { return std::make_unique<PortPage>(p); }
std::unique_ptr<Page> MakeExtIntPage(Prompter& p) { return std::make_unique<ExtIntPage>(p); }
std::unique_ptr<Page> MakeWatchdogPage(Prompter& p) { return Placeholder(p); }
std::unique_ptr<Page> MakeComparatorPage(Prompter& p) { return Placeholder(p); }
std::unique_ptr<Page> MakeUsartPage(Prompter& p) { return std::make_unique<UsartPage>(p); }
std::unique_ptr<Page> MakeTwiPage(Prompter& p) { return Placeholder(p); }

// clang-format on

}  // namespace megainit
