// What each page in use asks of the device's pins.
#pragma once

#include <string>
#include <vector>

#include "app/MainDialog.h"
#include "check/PinMap.h"

namespace megainit {

enum class PinNeed {
  kOutput,    // the page drives the pin through the port: its DDR bit must be 1
  kOutputIf,  // as kOutput, but a pin left as an input may be meant (a warning)
  kInput,     // an external signal drives it: the port must not
  kAnalog,    // an analog input: no output, no pull-up
  kTaken,     // the peripheral takes the pin over whatever the port says
};

struct PinClaim {
  PinFunction function;
  PortPin pin;
  PinNeed need;
  PageId page;
  int control;                        // the control that made the claim
  const char* code = "oc-pin-input";  // the finding when an output pin is an input
};

std::vector<PinClaim> CollectPinClaims(MainDialog& dialog);

// The pages ticked on the function-select page.
bool PageInUse(MainDialog& dialog, PageId page);

}  // namespace megainit
