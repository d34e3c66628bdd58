/*
 * Shows a list of findings under a line that counts them by level. The constructor builds the
 * widgets once and ties them to two callbacks, one for the pinout button and one for a
 * double-clicked row. Show() then refills the list and the count, and returns early when nothing
 * has changed. Both paths meet in shown_, the copy of the findings in row order, which turns a
 * clicked row back into its finding.
 */
#include "gui/FindingsPanel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AppEnglish.h"
#include "gui/FindingColors.h"
#include "gui/GuiEnglish.h"
#include "gui/ModelText.h"
#include "gui/TooltipText.h"

namespace megainit::gui {
namespace {

constexpr int kVisibleRows = 4;

// Compares each field that a row shows or a jump uses; a difference missed here would leave an
// outdated row in the list.
bool Same(const Finding& a, const Finding& b) {
  return a.level == b.level && a.code == b.code && a.page == b.page && a.control == b.control &&
         a.message == b.message;
}

struct LevelLook {
  TextKey<kGuiEnglish> text;
  QStyle::StandardPixmap icon;
};
LevelLook LookOf(FindingLevel level) {
  if (level == FindingLevel::kError) return {"错误", QStyle::SP_MessageBoxCritical};
  if (level == FindingLevel::kWarning) return {"警告", QStyle::SP_MessageBoxWarning};
  return {"提示", QStyle::SP_MessageBoxInformation};
}

}  // namespace

FindingsPanel::FindingsPanel(std::function<void(const Finding&)> goTo,
                             std::function<void()> showPinout, QWidget* parent)
    : QWidget(parent), goTo_(std::move(goTo)) {
  setObjectName(QStringLiteral("findings"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 2, 4, 0);
  column->setSpacing(2);
  auto* head = new QHBoxLayout;
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("findingsCount"));
  pinout_ = new QPushButton(QString::fromUtf8(GuiTr("引脚使用图")), this);
  pinout_->setObjectName(QStringLiteral("showPinout"));
  pinout_->setAutoDefault(false);
  connect(pinout_, &QPushButton::clicked, this, [showPinout] { showPinout(); });
  head->addWidget(count_, 1);
  head->addWidget(pinout_);
  column->addLayout(head);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("findingsList"));
  list_->setColumnCount(3);
  list_->setHeaderLabels({QString::fromUtf8(GuiTr("级别")), QString::fromUtf8(GuiTr("页")),
                          QString::fromUtf8(GuiTr("说明"))});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setWordWrap(false);
  list_->header()->setStretchLastSection(true);
  list_->setToolTip(QString::fromUtf8(GuiTr("双击一条结果转到它的设置")));
  const int row = list_->fontMetrics().height() + 4;
  // One row more than kVisibleRows, for the header, plus the frame. With a font height of 14 and a
  // frame of 1, a row is 18 and the list 18 * 5 + 2 + 2 = 94 pixels high.
  list_->setFixedHeight(row * (kVisibleRows + 1) + 2 * list_->frameWidth() + 2);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    const int at = list_->indexOfTopLevelItem(item);
    // Rows and shown_ share their order, so the row number is the index; -1 means the item is not
    // a top-level row.
    if (at < 0 || at >= static_cast<int>(shown_.size())) return;
    // A copy: going there redraws the window, and with it this list.
    const Finding finding = shown_[static_cast<std::size_t>(at)];
    goTo_(finding);
  });
  column->addWidget(list_);
}

void FindingsPanel::Show(const std::vector<Finding>& findings) {
  // An empty first result equals the empty shown_, so without drawn_ the count would never get its
  // text. The sizes are compared first because std::equal reads as many elements from shown_ as
  // findings has.
  if (drawn_ && findings.size() == shown_.size() &&
      std::equal(findings.begin(), findings.end(), shown_.begin(), Same)) {
    return;
  }
  drawn_ = true;
  shown_ = findings;
  int errors = 0, warnings = 0, infos = 0;
  list_->clear();
  QList<QTreeWidgetItem*> items;
  for (const Finding& f : findings) {
    (f.level == FindingLevel::kError     ? errors
     : f.level == FindingLevel::kWarning ? warnings
                                         : infos)++;
    const LevelLook look = LookOf(f.level);
    auto* item = new QTreeWidgetItem(
        {QString::fromUtf8(GuiTr(look.text)), ToQt(TitleText(f.page.c_str())), ToQt(f.message)});
    item->setIcon(0, style()->standardIcon(look.icon));
    // Rows do not wrap, so a long message may be cut off; the tooltip carries it too.
    item->setToolTip(2, TooltipFor(*list_, ToQt(f.message)));
    // Notes keep the list's normal text colour.
    if (f.level != FindingLevel::kInfo) {
      item->setForeground(0, FindingText(f.level, list_->palette()));
    }
    items << item;
  }
  list_->addTopLevelItems(items);
  list_->resizeColumnToContents(0);
  list_->resizeColumnToContents(1);
  count_->setText(findings.empty()
                      ? QString::fromUtf8(GuiTr("检查: 没有发现问题"))
                      : QString::fromUtf8(GuiTr("检查: %1 个错误, %2 个警告, %3 条提示"))
                            .arg(errors)
                            .arg(warnings)
                            .arg(infos));
}

}  // namespace megainit::gui
