/*
 * Colours the widgets named by the latest marks and puts back those no longer marked. Each call to
 * Show builds the next set, restores what dropped out, paints what is new or changed, and then
 * replaces marked_. An entry carries the widget's own tooltip and palette from before its first
 * mark, and these survive as long as the widget stays marked.
 */
#include "gui/FindingMarks.h"

#include <QAbstractButton>
#include <QLabel>

#include "gui/FindingColors.h"
#include "gui/TooltipText.h"

namespace megainit::gui {

void FindingMarks::Show(const std::vector<ControlMark>& marks) {
  QHash<const QWidget*, Marked> next;
  for (const ControlMark& m : marks) {
    if (m.widget == nullptr) continue;
    auto it = next.find(m.widget);
    // Several findings on one widget share an entry: the lowest level value wins and the messages
    // are joined, one per line, in the order given.
    if (it != next.end()) {
      if (m.level < it->level) it->level = m.level;
      it->tooltip += QLatin1Char('\n') + m.tooltip;
      continue;
    }
    auto before = marked_.constFind(m.widget);
    // For a widget already marked, the saved look is copied from the old entry. Reading it from
    // the widget would take the mark's colours and tooltip for its own.
    Marked entry =
        before != marked_.constEnd() ? *before : Marked{m.widget,
                                                        m.level,
                                                        {},
                                                        m.widget->toolTip(),
                                                        m.widget->testAttribute(Qt::WA_SetPalette),
                                                        m.widget->palette()};
    entry.level = m.level;
    entry.tooltip = m.tooltip;
    next.insert(m.widget, entry);
  }
  // Marks that went: the widget as it was.
  for (auto it = marked_.cbegin(); it != marked_.cend(); ++it) {
    if (next.contains(it.key()) || it->widget.isNull()) continue;
    it->widget->setToolTip(it->ownTooltip);
    // A widget that had no palette of its own gets an empty one, so it inherits from its parent
    // again and follows later theme changes.
    it->widget->setPalette(it->ownPalette ? it->palette : QPalette());
  }
  for (auto it = next.begin(); it != next.end(); ++it) {
    if (it->widget.isNull()) continue;
    auto old = marked_.constFind(it.key());
    // An unchanged mark is left alone, which spares a repaint after every action.
    if (old != marked_.constEnd() && old->level == it->level && old->tooltip == it->tooltip) {
      continue;
    }
    Paint(*it->widget, it->level, it->palette);
    it->widget->setToolTip(TooltipFor(*it->widget, it->tooltip));
  }
  marked_ = std::move(next);
}

// The pointer leads into marked_ and is valid only until the next Show; nullptr means the widget
// is unmarked.
const FindingLevel* FindingMarks::LevelOf(const QWidget* widget) const {
  auto it = marked_.constFind(widget);
  return it == marked_.constEnd() ? nullptr : &it->level;
}

// Starts from the saved palette, not the current one, so a change from one level to another leaves
// no trace of the earlier colours.
void FindingMarks::Paint(QWidget& widget, FindingLevel level, const QPalette& own) {
  QPalette p = own;
  const QColor text = FindingText(level, own);
  if (qobject_cast<QLabel*>(&widget) != nullptr ||
      qobject_cast<QAbstractButton*>(&widget) != nullptr) {
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
  } else {
    // Edits and lists: a tinted field.
    p.setColor(QPalette::Base, FindingTint(level, own));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, FindingTint(level, own));
    p.setColor(QPalette::ButtonText, text);
  }
  widget.setPalette(p);
}

}  // namespace megainit::gui
