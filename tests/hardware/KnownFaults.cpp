/*
 * Holds one constant describing a timer setup: reloaded to 200 with compare 100, counting never
 * matches.
 */
#include "hardware/KnownFaults.h"

namespace megainit::test {

const KnownFault kSquareWaveWithReload{
    "not filed, reported",
    "normal mode, OCn toggling, TOIEn ticked: the reload keeps TCNTn above OCRn, so the pin "
    "never toggles; the information box promises a square wave"};

}  // namespace megainit::test
