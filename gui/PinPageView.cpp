/*
 * Stacks two views and lets a pair of radio buttons choose which is on top. A click goes to the
 * model first and then to afterUserAction; the click itself turns no page, since the stack follows
 * the model in Refresh alone.
 */
#include "gui/PinPageView.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/GuiEnglish.h"
#include "gui/PinPictureView.h"
#include "gui/PinoutView.h"

namespace megainit::gui {

PinPageView::PinPageView(PinPage& model, std::function<void()> afterUserAction, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(6, 2, 6, 0);
  showPinout_ = new QRadioButton(QString::fromUtf8(GuiTr("引脚使用(随设置更新)")), this);
  showPinout_->setObjectName(QStringLiteral("pinoutSwitch"));
  showPicture_ = new QRadioButton(QString::fromUtf8(GuiTr("功能选择页所选的图")), this);
  showPicture_->setObjectName(QStringLiteral("pictureSwitch"));
  row->addWidget(showPinout_);
  row->addWidget(showPicture_);
  row->addStretch(1);
  column->addLayout(row);
  stack_ = new QStackedWidget(this);
  pinout_ = new PinoutView(stack_);
  picture_ = new PinPictureView(model, stack_);
  stack_->addWidget(pinout_);
  stack_->addWidget(picture_);
  column->addWidget(stack_, 1);
  // setChecked does not emit clicked, so Refresh can set the buttons without calling back into the
  // model.
  for (QRadioButton* b : {showPinout_, showPicture_}) {
    connect(b, &QRadioButton::clicked, this, [this, b, afterUserAction] {
      model_.UserShowPinout(b == showPinout_);
      afterUserAction();
    });
  }
}

void PinPageView::Refresh() {
  picture_->Refresh();
  const bool pinout = model_.ShowsPinout();
  showPicture_->setEnabled(model_.Picture() != 0);
  // The buttons share a parent and so exclude each other: Qt ignores unchecking the checked one,
  // and it is the call with true that moves the mark.
  showPinout_->setChecked(pinout);
  showPicture_->setChecked(!pinout);
  stack_->setCurrentWidget(pinout ? static_cast<QWidget*>(pinout_) : picture_);
}

}  // namespace megainit::gui
