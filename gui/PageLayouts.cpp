#include "gui/PageLayouts.h"

#include "ui_AdcPage.h"
#include "ui_ComparatorPage.h"
#include "ui_ExtIntPage.h"
#include "ui_FunctionPage.h"
#include "ui_PortPage.h"
#include "ui_SpiPage.h"
#include "ui_Timer0Page.h"
#include "ui_Timer1Page.h"
#include "ui_Timer2Page.h"
#include "ui_TwiPage.h"
#include "ui_UsartPage.h"
#include "ui_WatchdogPage.h"

namespace megainit::gui {
namespace {

template <class Form>
bool SetUp(QWidget& widget) {
  Form form;
  form.setupUi(&widget);
  return true;
}

}  // namespace

bool SetUpPageLayout(PageId page, QWidget& widget) {
  switch (page) {
    case PageId::kFunction:
      return SetUp<Ui::FunctionPageLayout>(widget);
    case PageId::kAdc:
      return SetUp<Ui::AdcPageLayout>(widget);
    case PageId::kSpi:
      return SetUp<Ui::SpiPageLayout>(widget);
    case PageId::kTimer0:
      return SetUp<Ui::Timer0PageLayout>(widget);
    case PageId::kTimer1:
      return SetUp<Ui::Timer1PageLayout>(widget);
    case PageId::kTimer2:
      return SetUp<Ui::Timer2PageLayout>(widget);
    case PageId::kPort:
      return SetUp<Ui::PortPageLayout>(widget);
    case PageId::kExtInt:
      return SetUp<Ui::ExtIntPageLayout>(widget);
    case PageId::kWatchdog:
      return SetUp<Ui::WatchdogPageLayout>(widget);
    case PageId::kComparator:
      return SetUp<Ui::ComparatorPageLayout>(widget);
    case PageId::kUsart:
      return SetUp<Ui::UsartPageLayout>(widget);
    case PageId::kTwi:
      return SetUp<Ui::TwiPageLayout>(widget);
    case PageId::kPin:
    case PageId::kCode:
      return false;
  }
  return false;
}

}  // namespace megainit::gui
