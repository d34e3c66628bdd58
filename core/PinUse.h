// What a page asks of the chip's pins: the alternate functions its settings use, and how.
// The page names the function; which pin carries it on which device is the pin map's.
#pragma once

namespace megainit {

enum class PinFunction {
  kT0,
  kT1,
  kIcp1,
  kOc0,
  kOc1a,
  kOc1b,
  kOc2,
  kInt0,
  kInt1,
  kInt2,
  kAin0,
  kAin1,
  kAdc0,
  kAdc1,
  kAdc2,
  kAdc3,
  kAdc4,
  kAdc5,
  kAdc6,
  kAdc7,
  kSs,
  kMosi,
  kMiso,
  kSck,
  kScl,
  kSda,
  kRxd,
  kTxd,
  kXck,
  kTosc1,
  kTosc2,
};

inline PinFunction AdcChannelPin(int channel) {
  return static_cast<PinFunction>(static_cast<int>(PinFunction::kAdc0) + channel);
}

enum class PinNeed {
  kOutput,    // the page drives the pin through the port: its DDR bit must be 1
  kOutputIf,  // as kOutput, but a pin left as an input may be meant (a warning)
  kInput,     // an external signal drives it: the port must not
  kAnalog,    // an analog input: no output, no pull-up
  kTaken,     // the peripheral takes the pin over whatever the port says
};

struct PinUse {
  PinFunction function;
  PinNeed need;
  int control;                        // the control that makes the page use the pin
  const char* code = "oc-pin-input";  // the finding when an output pin is an input
};

}  // namespace megainit
