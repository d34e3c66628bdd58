// The code view's text box: read-only, no line wrap, Ctrl+A selects the whole text
// while the box has the focus, and what is copied keeps the source's CR LF line ends.
// Its context menu copies the selection or saves the whole source in UTF-8 or GBK.
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string>

namespace megainit::gui {

class CodeEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  // source: the text as generated (CR LF), which "保存为..." writes.
  explicit CodeEdit(std::function<std::string()> source, QWidget* parent = nullptr);

  enum class Encoding { kUtf8, kGbk };
  // Writes the source to path; false with the reason in error.
  bool SaveSource(const QString& path, Encoding encoding, QString* error) const;

  // The context menu's texts.
  static constexpr const char* kCopyText = "复制";
  static constexpr const char* kSaveAsText = "保存为...";

  // The context menu as it would open now (the caller owns it).
  QMenu* CreateCodeMenu();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void AskAndSave();

  std::function<std::string()> source_;
};

}  // namespace megainit::gui
