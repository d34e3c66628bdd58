// The marks of the check's findings on the pages: a control a warning or an error is
// about (a result line, an edit that holds no number) takes the level's colour and the
// findings as its tooltip; a mark goes when its finding does.
#pragma once

#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "check/ChipPins.h"

namespace megainit::gui {

struct ControlMark {
  QWidget* widget;
  FindingLevel level;
  QString tooltip;
};

class FindingMarks {
 public:
  // Exactly these marks from now on (one widget may come more than once: the worst
  // level, every finding in the tooltip).
  void Show(const std::vector<ControlMark>& marks);

  // The level a widget is marked with, or none.
  const FindingLevel* LevelOf(const QWidget* widget) const;

 private:
  struct Marked {
    QPointer<QWidget> widget;
    FindingLevel level;
    QString tooltip;
    QString ownTooltip;  // what the widget had before
    bool ownPalette;
    QPalette palette;
  };
  static void Paint(QWidget& widget, FindingLevel level, const QPalette& own);

  QHash<const QWidget*, Marked> marked_;
};

}  // namespace megainit::gui
