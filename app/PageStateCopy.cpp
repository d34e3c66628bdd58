/*
 * Copies a page's members into a fresh object of the same concrete class and assigns them back
 * later. Both functions go through WithClass, which turns the runtime page id into a compile-time
 * class, so one generic lambda serves the whole set of pages. The id must name the class of the
 * object passed in, which the casts check at run time.
 */
#include "app/PageStateCopy.h"

#include "app/CodePage.h"
#include "app/FunctionPage.h"
#include "app/PinPage.h"
#include "peripherals/adc/AdcPage.h"
#include "peripherals/comparator/ComparatorPage.h"
#include "peripherals/extint/ExtIntPage.h"
#include "peripherals/port/PortPage.h"
#include "peripherals/spi/SpiPage.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer1/Timer1Page.h"
#include "peripherals/timer2/Timer2Page.h"
#include "peripherals/twi/TwiPage.h"
#include "peripherals/usart/UsartPage.h"
#include "peripherals/watchdog/WatchdogPage.h"

namespace megainit {
namespace {

// Calls f with a null pointer of the class of the page id stands for. A wrong class
// fails loudly: dynamic_cast throws std::bad_cast.
template <class F>
auto WithClass(PageId id, F f) {
  // The null pointer only carries a type, so f must not dereference it. Each call of f has to
  // return the same type, or auto cannot be deduced.
  switch (id) {
    case PageId::kFunction:
      return f(static_cast<FunctionPage*>(nullptr));
    case PageId::kAdc:
      return f(static_cast<AdcPage*>(nullptr));
    case PageId::kSpi:
      return f(static_cast<SpiPage*>(nullptr));
    case PageId::kTimer0:
      return f(static_cast<Timer0Page*>(nullptr));
    case PageId::kTimer1:
      return f(static_cast<Timer1Page*>(nullptr));
    case PageId::kTimer2:
      return f(static_cast<Timer2Page*>(nullptr));
    case PageId::kPort:
      return f(static_cast<PortPage*>(nullptr));
    case PageId::kExtInt:
      return f(static_cast<ExtIntPage*>(nullptr));
    case PageId::kPin:
      return f(static_cast<PinPage*>(nullptr));
    case PageId::kWatchdog:
      return f(static_cast<WatchdogPage*>(nullptr));
    case PageId::kComparator:
      return f(static_cast<ComparatorPage*>(nullptr));
    case PageId::kUsart:
      return f(static_cast<UsartPage*>(nullptr));
    case PageId::kTwi:
      return f(static_cast<TwiPage*>(nullptr));
    case PageId::kCode:
      break;
  }
  return f(static_cast<CodePage*>(nullptr));
}

}  // namespace

std::unique_ptr<const Page> KeepPageMembers(PageId id, const Page& live, Prompter& quiet) {
  // Without the stated return type each class would yield its own unique_ptr type, and WithClass
  // could not deduce one.
  return WithClass(id, [&]<class P>(P*) -> std::unique_ptr<const Page> {
    auto kept = std::make_unique<P>(quiet);
    *kept = dynamic_cast<const P&>(live);
    // Comes after the assignment, so that it acts on the copy as filled; the live page is const
    // here.
    kept->ReleaseControls();
    return kept;
  });
}

void RestorePageMembers(PageId id, Page& live, const Page& kept) {
  WithClass(id, [&]<class P>(P*) { dynamic_cast<P&>(live) = dynamic_cast<const P&>(kept); });
}

}  // namespace megainit
