/*
 * Shows generated source and lets the user take it out, by clipboard or by file. Copying works on
 * the text in the widget, while saving asks source_ for the text again, so a file does not depend
 * on what the box displays. The context menu leads to AskAndSave, which picks path and encoding
 * and leaves the conversion and writing to SaveSource.
 */
#include "gui/CodeEdit.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "core/Encoding.h"
#include "gui/GuiEnglish.h"
#include "gui/ModelText.h"
#include "platform/FileWriter.h"

namespace megainit::gui {
namespace {

constexpr const char* kUtf8Filter = "C 源文件, UTF-8 (*.c *.h)";
constexpr const char* kGbkFilter = "C 源文件, GBK (*.c *.h)";

}  // namespace

CodeEdit::CodeEdit(std::function<std::string()> source, QWidget* parent)
    : QPlainTextEdit(parent), source_(std::move(source)) {
  setReadOnly(true);
  // Read-only, yet the caret moves and the keyboard selects, as in any text box.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFocusPolicy(Qt::StrongFocus);
}

void CodeEdit::keyPressEvent(QKeyEvent* event) {
  // selectAll leaves the caret at the end of the text, so the view scrolls there. Accepting the
  // event keeps the key from going on to the parent widgets.
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    ensureCursorVisible();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

QMimeData* CodeEdit::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  QString text = textCursor().selection().toPlainText();
  // toPlainText separates lines with a bare line feed, so each one is widened here: "a\nb" is
  // copied as "a\r\nb".
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  data->setText(text);
  return data;
}

// Whether each action is enabled is decided once, while the menu is built. A menu kept for later
// would show an outdated selection or source state, so contextMenuEvent builds a new one each
// time.
QMenu* CodeEdit::CreateCodeMenu() {
  auto* menu = new QMenu(this);
  QAction* copyAction = menu->addAction(QString::fromUtf8(GuiTr(kCopyText)), this, &CodeEdit::copy);
  copyAction->setEnabled(textCursor().hasSelection());
  QAction* saveAction =
      menu->addAction(QString::fromUtf8(GuiTr(kSaveAsText)), this, &CodeEdit::AskAndSave);
  saveAction->setEnabled(source_ && !source_().empty());
  return menu;
}

void CodeEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateCodeMenu();
  // popup returns at once, so the menu cannot be deleted here; it deletes itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void CodeEdit::AskAndSave() {
  QFileDialog dialog(window(), QString::fromUtf8(GuiTr("保存代码")));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(
      {QString::fromUtf8(GuiTr(kUtf8Filter)), QString::fromUtf8(GuiTr(kGbkFilter))});
  dialog.setDefaultSuffix(QStringLiteral("c"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // The encoding is known only from the chosen filter's text. The comparison must therefore use
  // the same translated string that was given to setNameFilters; a filter that does not match
  // means UTF-8.
  const Encoding encoding = dialog.selectedNameFilter() == QString::fromUtf8(GuiTr(kGbkFilter))
                                ? Encoding::kGbk
                                : Encoding::kUtf8;
  QString error;
  if (!SaveSource(dialog.selectedFiles().first(), encoding, &error)) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(GuiTr("保存代码")), error,
                    QMessageBox::Ok, window());
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8(GuiTr("确定")));
    box.exec();
  }
}

// Without a source function the text is empty and an empty file is written. The whole text is
// converted before the file is touched, so a character GBK lacks leaves an existing file as it
// was. error may be null when the caller needs only the result.
bool CodeEdit::SaveSource(const QString& path, Encoding encoding, QString* error) const {
  std::string bytes = source_ ? source_() : std::string();
  if (encoding == Encoding::kGbk) {
    std::string gbk;
    if (!Utf8ToGbk(bytes, gbk)) {
      if (error != nullptr)
        *error = QString::fromUtf8(GuiTr("代码中有 GBK 无法表示的字符, 未保存。"));
      return false;
    }
    bytes = std::move(gbk);
  }
  // Written as settings files and the command line's -o are: whole or not at all, keeping
  // the file's owner, mode and links.
  std::string why;
  if (!WriteWholeFile(QFile::encodeName(path).toStdString(), bytes, why)) {
    if (error != nullptr) {
      *error = QString::fromUtf8(GuiTr("无法保存 %1:\n%2")).arg(path, QString::fromStdString(why));
    }
    return false;
  }
  return true;
}

}  // namespace megainit::gui
