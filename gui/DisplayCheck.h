// Whether Qt has a display to open a window on (X11, Wayland, or a platform named
// outright, such as "offscreen"); without one the program says so instead of aborting.
#pragma once

#include <cstdlib>

namespace megainit::gui {

inline bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace megainit::gui
