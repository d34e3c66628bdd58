/*
 * Shows a model's message or question as a modal box over the owner and returns once the user has
 * answered. Only the body goes through ToDisplay, which turns the models' line breaks into line
 * feeds.
 */
#include "gui/MessageBoxPrompter.h"

#include <QMessageBox>
#include <QPushButton>

#include "gui/GuiEnglish.h"
#include "gui/ModelText.h"

namespace megainit::gui {

void MessageBoxPrompter::ShowMessage(const std::string& text, const std::string& caption) {
  QMessageBox box(QMessageBox::Warning, ToQt(caption), ToDisplay(text), QMessageBox::Ok, owner_);
  // Otherwise Qt guesses the format, and text that looks like markup would lose its tags.
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setText(QString::fromUtf8(GuiTr(kOkText)));
  box.exec();
}

bool MessageBoxPrompter::AskYesNo(const std::string& text, const std::string& caption) {
  QMessageBox box(QMessageBox::Question, ToQt(caption), ToDisplay(text),
                  QMessageBox::Yes | QMessageBox::No, owner_);
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Yes)->setText(QString::fromUtf8(GuiTr(kYesText)));
  box.button(QMessageBox::No)->setText(QString::fromUtf8(GuiTr(kNoText)));
  box.setDefaultButton(QMessageBox::Yes);
  // Closing the box without an answer is No.
  box.setEscapeButton(QMessageBox::No);
  // exec() gives the standard button, so the translated captions do not matter here.
  return box.exec() == QMessageBox::Yes;
}

}  // namespace megainit::gui
