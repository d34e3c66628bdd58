#include "check/PinClaims.h"

#include "peripherals/extint/ExtIntPage.h"
#include "peripherals/timer0/Timer0Page.h"
#include "peripherals/timer2/Timer2Page.h"
#include "peripherals/timer8/Timer8Texts.h"

namespace megainit {
namespace {

class Claims {
 public:
  Claims(MainDialog& dialog, std::vector<PinClaim>& out) : dialog_(dialog), out_(out) {}

  void Add(PinFunction function, PinNeed need, PageId page, int control) {
    if (auto pin = PinOf(function, dialog_.CurrentDevice())) {
      out_.push_back({function, *pin, need, page, control});
    }
  }
  const std::string& device() const { return dialog_.CurrentDevice(); }

 private:
  MainDialog& dialog_;
  std::vector<PinClaim>& out_;
};

// An 8-bit timer's compare output drives its pin: in the non-PWM modes for every
// action but "disconnected", in the PWM modes for the clear and set actions (action 1
// is reserved there and leaves the pin to the port).
bool CompareOutputDrives(int mode, int action) {
  if (action <= 0 || action > 3) return false;
  return !IsPwmMode(mode) || action >= 2;
}

void Timer0Claims(MainDialog& dialog, Claims& claims) {
  Timer0Settings s = Timer0Settings::Unpack(dialog.page(PageId::kTimer0).SettingsRecord());
  if (claims.device() != "M8" && CompareOutputDrives(s.mode, s.outputAction)) {
    claims.Add(PinFunction::kOc0, PinNeed::kOutput, PageId::kTimer0, Timer8Page::kOutputList);
  }
  if (s.clockSource == 6 || s.clockSource == 7) {
    claims.Add(PinFunction::kT0, PinNeed::kInput, PageId::kTimer0, Timer8Page::kClockList);
  }
}

void Timer2Claims(MainDialog& dialog, Claims& claims) {
  Timer2Settings s = Timer2Settings::Unpack(dialog.page(PageId::kTimer2).SettingsRecord());
  if (CompareOutputDrives(s.mode, s.outputAction)) {
    claims.Add(PinFunction::kOc2, PinNeed::kOutput, PageId::kTimer2, Timer8Page::kOutputList);
  }
  if (s.async != 0) {
    claims.Add(PinFunction::kTosc1, PinNeed::kTaken, PageId::kTimer2, Timer2Page::kAsyncCheck);
    claims.Add(PinFunction::kTosc2, PinNeed::kTaken, PageId::kTimer2, Timer2Page::kAsyncCheck);
  }
}

void ExtIntClaims(MainDialog& dialog, Claims& claims) {
  ExtIntSettings s = ExtIntSettings::Unpack(dialog.page(PageId::kExtInt).SettingsRecord());
  if (s.int0 != 0)
    claims.Add(PinFunction::kInt0, PinNeed::kInput, PageId::kExtInt, ExtIntPage::kInt0List);
  if (s.int1 != 0)
    claims.Add(PinFunction::kInt1, PinNeed::kInput, PageId::kExtInt, ExtIntPage::kInt1List);
  if (s.int2 != 0)
    claims.Add(PinFunction::kInt2, PinNeed::kInput, PageId::kExtInt, ExtIntPage::kInt2List);
}

struct PageClaims {
  PageId page;
  void (*collect)(MainDialog&, Claims&);
};

constexpr PageClaims kPageClaims[] = {
    {PageId::kTimer0, Timer0Claims},
    {PageId::kTimer2, Timer2Claims},
    {PageId::kExtInt, ExtIntClaims},
};

}  // namespace

bool PageInUse(MainDialog& dialog, PageId page) {
  int field = RowOf(page).makeField;
  return field != kNoMakeField &&
         dialog.function().GetSettings().InUse(static_cast<std::size_t>(field));
}

std::vector<PinClaim> CollectPinClaims(MainDialog& dialog) {
  std::vector<PinClaim> out;
  Claims claims(dialog, out);
  for (const PageClaims& p : kPageClaims) {
    if (PageInUse(dialog, p.page) && !dialog.page(p.page).IsPlaceholder()) {
      p.collect(dialog, claims);
    }
  }
  return out;
}

}  // namespace megainit
