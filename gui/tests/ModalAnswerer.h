// Answers the modal dialogs a test action opens (message boxes, file dialogs), one
// handler per dialog in the order they open, and keeps what the message boxes said.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <set>

namespace megainit::gui::test {

class ModalAnswerer : public QObject {
 public:
  using Handler = std::function<void(QWidget*)>;

  struct Message {
    QString caption;
    QString text;
  };

  ModalAnswerer() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer_.start();
  }

  // The next modal dialog that opens gets handler.
  void Then(Handler handler) { handlers_.push_back(std::move(handler)); }
  // The next one is a message box: click the button.
  void ThenPress(QMessageBox::StandardButton button) {
    Then([button](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) box->button(button)->click();
    });
  }

  // Every message box seen, answered or not.
  const std::vector<Message>& messages() const { return messages_; }
  bool Idle() const { return handlers_.empty(); }
  // Message boxes that opened with no handler waiting are closed and counted here.
  int unexpected() const { return unexpected_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || seen_.count(modal) != 0) return;
    // A dialog is answered once it is on screen.
    if (!modal->isVisible()) return;
    seen_.insert(modal);
    // A dialog that is kept (the file dialogs) may open again later; a message box's
    // address may be taken by the next one.
    connect(modal, &QObject::destroyed, this, [this, modal] { seen_.erase(modal); });
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      connect(dialog, &QDialog::finished, this, [this, modal] { seen_.erase(modal); });
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      messages_.push_back({box->windowTitle(), box->text()});
    }
    if (handlers_.empty()) {
      ++unexpected_;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    Handler handler = std::move(handlers_.front());
    handlers_.pop_front();
    // Run from a timer of its own: a dialog the handler opens in turn (a question inside
    // the file dialog) is answered while this poll's timer would still be busy.
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, this, [handler = std::move(handler), target] {
      if (target) handler(target);
    });
  }

  QTimer timer_;
  std::deque<Handler> handlers_;
  std::set<QWidget*> seen_;
  std::vector<Message> messages_;
  int unexpected_ = 0;
};

}  // namespace megainit::gui::test
