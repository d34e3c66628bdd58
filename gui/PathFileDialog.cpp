#include "gui/PathFileDialog.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "gui/ControlBinder.h"
#include "gui/DialogUnits.h"
#include "gui/GuiEnglish.h"
#include "gui/InterfaceSetup.h"
#include "gui/MessageBoxPrompter.h"
#include "gui/ModelText.h"

namespace megainit::gui {
namespace {

// The file list's sizes, types and dates in the interface's language: Qt's file model
// writes them in the desktop's, and names a file's type in English.
class ChineseFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || index.column() == 0)
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    switch (index.column()) {
      case 1:
        return info.isDir() ? QString() : InterfaceLocale().formattedDataSize(info.size());
      case 2:
        if (info.isDir()) return QString::fromUtf8(GuiTr("文件夹"));
        return info.suffix().isEmpty() ? QString::fromUtf8(GuiTr("文件"))
                                       : QString::fromUtf8(GuiTr("%1 文件")).arg(info.suffix());
      case 3:
        return InterfaceLocale().toString(info.lastModified(), QLocale::ShortFormat);
      default:
        return QIdentityProxyModel::data(index, role);
    }
  }
};

}  // namespace

PathFileDialog::PathFileDialog(PathDialogModel& model, QWidget* owner)
    : QFileDialog(owner), model_(model) {
  // The recent-files list lives inside the dialog, which only Qt's own dialog allows.
  setOption(QFileDialog::DontUseNativeDialog);
  const bool save = model.variant() == PathDialogModel::Variant::kSave;
  setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  setWindowTitle(QString::fromUtf8(save ? GuiTr("保存设置") : GuiTr("加载设置")));
  // "墨禾设置文件 (*.avr)|*.avr||": one filter, no default extension of its own.
  QString filter = ToQt(PathDialogModel::FilterText());
  setNameFilter(filter.section(QLatin1Char('|'), 0, 0));

  auto* recent = new QWidget(this);
  auto* column = new QVBoxLayout(recent);
  column->setContentsMargins(0, 0, 0, 0);
  auto* hint = new QLabel(recent);
  hint->setObjectName(ObjectNameOf(PathDialogModel::kHintLabel));
  auto* list = new QListWidget(recent);
  list->setObjectName(ObjectNameOf(PathDialogModel::kRecentList));
  // Six paths tall; the files above take what room there is.
  list->setFixedHeight(list->fontMetrics().lineSpacing() * 6 + list->frameWidth() * 2 + 4);
  column->addWidget(hint);
  column->addWidget(list);
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    const int row = grid->rowCount();
    grid->addWidget(recent, row, 0, 1, grid->columnCount());
    grid->setRowStretch(row, 0);
  } else {
    layout()->addWidget(recent);
  }

  setProxyModel(new ChineseFileColumns(this));
  resize(sizeHint().expandedTo(DialogUnits(font()).Size(400, 260)));
  // The detail view's type and date columns wide enough for their longest texts.
  if (auto* files = findChild<QTreeView*>(QStringLiteral("treeView"))) {
    const QString date = InterfaceLocale().toString(
        QDateTime(QDate(2000, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
    const QFontMetrics metrics = files->fontMetrics();
    files->header()->resizeSection(
        2, metrics.horizontalAdvance(QString::fromUtf8(GuiTr("avr 文件夹"))) + 24);
    files->header()->resizeSection(3, metrics.horizontalAdvance(date) + 24);
  }
  // The places beside the files wide enough for their names.
  auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
  auto* places = findChild<QListView*>(QStringLiteral("sidebar"));
  if (splitter != nullptr && places != nullptr && splitter->count() == 2) {
    const int need = places->sizeHintForColumn(0) + places->frameWidth() * 2 + 8;
    const int total = splitter->width() > need * 2 ? splitter->width() : width();
    splitter->setSizes({need, total - need});
  }

  binder_ = new ControlBinder(model_, *recent, "file dialog", [this] { binder_->Refresh(); });
  connect(list, &QListWidget::itemDoubleClicked, this, [this] {
    // A pick from the list ends the dialog at once; the model holds the path.
    if (model_.OnListDoubleClick()) reject();
  });
}

PathFileDialog::~PathFileDialog() = default;

int PathFileDialog::Run(std::string& fullPath) {
  model_.Open();
  binder_->Refresh();
  const int result = exec();
  if (result != QDialog::Accepted || selectedFiles().isEmpty()) return PathDialogModel::kCancel;
  fullPath = FromQt(QDir::toNativeSeparators(selectedFiles().first()));
  return PathDialogModel::kOk;
}

QString PathFileDialog::SavedPath(const QString& typed) {
  const QString extension = ToQt(PathDialogModel::kExtension);
  return typed.endsWith(extension, Qt::CaseInsensitive) ? typed : typed + extension;
}

void PathFileDialog::accept() {
  // The dialog asks before it replaces the file typed; a name typed without ".avr"
  // saves to another file, which is asked about here.
  if (acceptMode() == QFileDialog::AcceptSave && !selectedFiles().isEmpty()) {
    const QString typed = selectedFiles().first();
    const QString saved = SavedPath(typed);
    const QFileInfo typedInfo(typed);
    if (saved != typed && !typedInfo.isDir() && QFileInfo::exists(saved)) {
      QMessageBox box(
          QMessageBox::Warning, windowTitle(),
          QString::fromUtf8(GuiTr("%1 已存在。\n要替换它吗?")).arg(QFileInfo(saved).fileName()),
          QMessageBox::Yes | QMessageBox::No, this);
      box.button(QMessageBox::Yes)->setText(QString::fromUtf8(GuiTr(MessageBoxPrompter::kYesText)));
      box.button(QMessageBox::No)->setText(QString::fromUtf8(GuiTr(MessageBoxPrompter::kNoText)));
      box.setDefaultButton(QMessageBox::No);
      if (box.exec() != QMessageBox::Yes) return;
      // Asked once: the dialog's own question is about the name typed, which is not
      // the file written.
      setOption(QFileDialog::DontConfirmOverwrite, true);
      QFileDialog::accept();
      setOption(QFileDialog::DontConfirmOverwrite, false);
      return;
    }
  }
  QFileDialog::accept();
}

}  // namespace megainit::gui
