#include "check/PinClaims.h"

#include <utility>

namespace megainit {

bool PageInUse(MainDialog& dialog, PageId page) {
  int field = RowOf(page).makeField;
  return field != kNoMakeField &&
         dialog.function().GetSettings().InUse(static_cast<std::size_t>(field));
}

// Each page in use names the functions its settings use; a function the device (or its
// DIP package) lacks claims no pin.
std::vector<PinClaim> CollectPinClaims(MainDialog& dialog, std::map<PageId, Bytes>* records) {
  std::vector<PinClaim> out;
  const Device& device = dialog.CurrentDevice();
  for (PageId id : PinClaimOrder()) {
    const PageRow& row = RowOf(id);
    if (row.pins == nullptr || !PageInUse(dialog, id)) continue;
    Bytes record = dialog.page(id).SettingsRecord();
    for (const PinUse& use : row.pins(record, device)) {
      if (auto pin = PinOf(use.function, device)) {
        out.push_back({use.function, *pin, use.need, id, use.control, use.code});
      }
    }
    if (records != nullptr) (*records)[id] = std::move(record);
  }
  return out;
}

}  // namespace megainit
