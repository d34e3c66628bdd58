// The pictures Qt's Fusion style draws parts of the window from (the group-box frame),
// decoded ahead of their first use by the PNG reader alone. Loaded by the style itself,
// the first picture has Qt ask every image-format plugin whether it reads PNG, which
// loads them all (and their libraries) before the window's first paint.
#pragma once

namespace megainit::gui {

// Puts the pictures into QPixmapCache under the name QPixmap::load looks them up by, so
// the style finds them there; the same pixels either way. Run after the QApplication
// is made.
void CacheStylePictures();

}  // namespace megainit::gui
