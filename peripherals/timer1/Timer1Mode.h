// The sixteen waveform modes of Timer/Counter1 (the mode list's index is WGM13:0) and
// the families they fall into.
#pragma once

namespace megainit::timer1 {

inline constexpr int kModeCount = 16;
inline constexpr int kNormalMode = 0;
inline constexpr int kReservedMode = 13;

inline bool IsMode(int mode) {
  return mode >= 0 && mode < kModeCount;
}

// 8, 9 and 10 bit PWM with a TOP of 0xFF, 0x1FF or 0x3FF: no search, the period follows
// from the clock alone.
inline bool IsFixedTopPwm(int mode) {
  return (mode >= 1 && mode <= 3) || (mode >= 5 && mode <= 7);
}

// The PWM modes that count up only and set the pin at BOTTOM.
inline bool IsFastPwm(int mode) {
  return (mode >= 5 && mode <= 7) || mode == 14 || mode == 15;
}

// The modes whose TOP is OCR1A or ICR1, found by the nearest-count search.
inline bool HasTopInOcr1a(int mode) {
  return mode == 4 || mode == 9 || mode == 11 || mode == 15;
}
inline bool HasTopInIcr1(int mode) {
  return mode == 8 || mode == 10 || mode == 12 || mode == 14;
}

inline bool IsCtc(int mode) {
  return mode == 4 || mode == 12;
}

// The lowest 2, 3, ... bits of a fixed TOP: 0xFF, 0x1FF or 0x3FF.
inline int FixedTop(int mode) {
  switch (mode) {
    case 1:
    case 5:
      return 255;
    case 2:
    case 6:
      return 511;
    case 3:
    case 7:
      return 1023;
    default:
      return 0;
  }
}

// The four choices of each compare output depend on the mode's family.
enum class OutputGroup { kNonPwm, kFastFixedTop, kFastVariableTop, kPhaseCorrect, kPfcOcr1a };

inline OutputGroup OutputGroupOf(int mode) {
  switch (mode) {
    case 1:
    case 2:
    case 3:
    case 8:
    case 10:
    case 11:
      return OutputGroup::kPhaseCorrect;
    case 5:
    case 6:
    case 7:
      return OutputGroup::kFastFixedTop;
    case 9:
      return OutputGroup::kPfcOcr1a;
    case 14:
    case 15:
      return OutputGroup::kFastVariableTop;
    default:
      return OutputGroup::kNonPwm;
  }
}

// Whether the wanted time or frequency is used: the edit and its unit list are enabled.
inline bool TakesTimeValue(int mode) {
  return mode == 0 || mode == 4 || (mode >= 8 && mode <= 12) || mode == 14 || mode == 15;
}

}  // namespace megainit::timer1
