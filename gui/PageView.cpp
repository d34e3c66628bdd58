#include "gui/PageView.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVariant>
#include <algorithm>
#include <utility>

namespace megainit::gui {
namespace {

int CharsWidth(const QWidget& w, int chars) {
  return w.fontMetrics().horizontalAdvance(QLatin1Char('x')) * chars;
}

}  // namespace

PageView::PageView(Page& model, const std::string& title,
                   const std::function<void(QWidget&)>& setUp,
                   std::function<void()> afterUserAction, QWidget* parent)
    : QWidget(parent) {
  setUp(*this);
  // Built before it has a parent, the view is a window for a while: its layout must not
  // fix a minimum size then, from texts that are not yet wrapped, which would outlast
  // its move into the page area.
  if (layout() != nullptr) layout()->setSizeConstraint(QLayout::SetNoConstraint);
  // Captions are plain text: "<取反,置1,置0>" is not markup.
  for (QLabel* label : findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  ApplyFormSizes(*this);
  OrderTabsTopToBottom(*this);
  binder_ = new ControlBinder(model, *this, title, std::move(afterUserAction));
  // The texts the page writes wrap in the room the form gives them: a long one makes a
  // line more, not a wider page (and window).
  for (QLabel* label : findChildren<QLabel*>()) {
    bool named = false;
    const int id = label->objectName().mid(1).toInt(&named);
    if (named && binder_->WidgetOf(id) == label) label->setWordWrap(true);
  }
  for (QWidget* w : binder_->UnboundWidgets()) {
    qWarning("layout of \"%s\": %s stands for no control of the page", title.c_str(),
             qPrintable(w->objectName()));
  }
}

void PageView::OrderTabsTopToBottom(QWidget& form) {
  // Lay a hidden form out at its own size first, parents before the groups inside.
  if (!form.isVisible()) form.resize(form.sizeHint());
  if (form.layout() != nullptr) form.layout()->activate();
  QList<QWidget*> controls;
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (w->layout() != nullptr) w->layout()->activate();
    // Not the lists' pop-ups, which are windows of their own.
    if ((w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr &&
        w->window() == form.window())
      controls << w;
  }
  // A row: the controls whose middles lie within one line of each other's.
  const int row = qMax(1, form.fontMetrics().height());
  auto place = [&](const QWidget* w) {
    const QPoint middle = w->mapTo(&form, w->rect().center());
    return std::pair(middle.y() / row, middle.x());
  };
  auto groupPlace = [&](const QWidget* w) {
    const QWidget* group = w->parentWidget();
    return group == &form ? place(w) : place(group);
  };
  std::stable_sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) {
    return std::pair(groupPlace(a), place(a)) < std::pair(groupPlace(b), place(b));
  });
  for (qsizetype i = 1; i < controls.size(); ++i)
    QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void PageView::showEvent(QShowEvent* event) {
  // The rows of the columns line up differently at the size the window gives.
  OrderTabsTopToBottom(*this);
  QWidget::showEvent(event);
}

void PageView::ApplyFormSizes(QWidget& form) {
  for (QWidget* w : form.findChildren<QWidget*>()) {
    const QVariant lines = w->property("visibleLines");
    const QVariant chars = w->property("visibleChars");
    if (!lines.isValid() && !chars.isValid()) continue;
    const int lineHeight = w->fontMetrics().lineSpacing();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
      const int frame = text->frameWidth() * 2;
      const int margin = static_cast<int>(text->document()->documentMargin() * 2);
      if (lines.isValid()) text->setFixedHeight(lines.toInt() * lineHeight + frame + margin + 2);
      if (chars.isValid()) text->setMinimumWidth(CharsWidth(*w, chars.toInt()) + frame + margin);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      const int frame = label->frameWidth() * 2;
      if (lines.isValid()) label->setMinimumHeight(lines.toInt() * lineHeight + frame + 4);
      if (chars.isValid()) label->setMinimumWidth(CharsWidth(*w, chars.toInt()) + frame);
      // A box of several lines fills from the top, as its text grows.
      if (lines.toInt() > 1) {
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
      }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      // Room for the text plus the box's frame and inner margins.
      if (chars.isValid()) edit->setMinimumWidth(CharsWidth(*w, chars.toInt()) + 12);
    }
  }
}

}  // namespace megainit::gui
