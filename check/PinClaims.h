// What each page in use asks of the device's pins.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/MainDialog.h"
#include "check/PinMap.h"

namespace megainit {

struct PinClaim {
  PinFunction function;
  PortPin pin;
  PinNeed need;
  PageId page;
  int control;                        // the control that made the claim
  const char* code = "oc-pin-input";  // the finding when an output pin is an input
};

// The claims of the pages in use; records, when given, keeps the record each page gave
// (reading one runs the page's reading of its controls, which a second read repeats).
std::vector<PinClaim> CollectPinClaims(MainDialog& dialog,
                                       std::map<PageId, Bytes>* records = nullptr);

// The pages ticked on the function-select page.
bool PageInUse(MainDialog& dialog, PageId page);

}  // namespace megainit
