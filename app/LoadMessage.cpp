/*
 * Composes the message for an incomplete load by testing the report in order: file not read, file
 * without settings, then file loaded in part. The order matters, as each case takes for granted
 * that the earlier ones are ruled out. The whole-file cases give one reason; the partial case
 * collects a line for each thing left out.
 */
#include "app/LoadMessage.h"

#include "app/AppEnglish.h"
#include "app/AppMessagesEnglish.h"
#include "app/PageTable.h"
#include "core/Format.h"

namespace megainit {
namespace {

constexpr Translator<kAppMessagesEnglish> Tr;

const char* WhyNoSettingsText(LoadReport::NotSettings why) {
  switch (why) {
    case LoadReport::NotSettings::kEmpty:
      return Tr("文件是空的。");
    case LoadReport::NotSettings::kBinary:
      return Tr("文件不是文本文件(其中有二进制数据),不是本程序保存的设置文件。");
    // The missing [param] keys are the default; kNo would land here too, so the caller rules it
    // out first.
    default:
      return Tr("文件中没有设置文件的[param]节及其xtal、device、make项,不是本程序保存的设置文件。");
  }
}

// Each part begins with \r and so starts its own line below the heading. A load without a usable
// crystal and with one damaged page gives two lines; with nothing left out the text is empty.
std::string PartLeftOutText(const LoadReport& report, const MainDialog& dialog) {
  std::string text;
  if (!report.crystalApplied) {
    text += Format(Tr("\r没有可用的振荡频率(xtal),振荡频率仍为%s"),
                   dialog.SelectedText(MainDialog::kCrystalList).c_str());
  }
  if (!report.deviceApplied) {
    text += Format(Tr("\r没有可用的设备型号(device),设备型号仍为%s"),
                   dialog.SelectedText(MainDialog::kDeviceList).c_str());
  }
  if (!report.makeApplied) {
    text += Tr("\r功能选择的记录(make)缺失或已损坏,各页的设置都没有加载,页面保持原来的设置");
  }
  for (PageId id : report.ignoredRecords) {
    text +=
        Format(Tr("\r“%s”页的设置已损坏,没有加载,该页保持原来的设置"), TitleText(RowOf(id).title));
  }
  return text;
}

}  // namespace

std::string LoadProblemText(const LoadReport& report, const std::string& path,
                            const MainDialog& dialog) {
  if (!report.fileRead) {
    return Format(Tr("设置文件没有加载:\r%s\r%s"), path.c_str(),
                  report.fileMissing ? Tr("文件不存在。")
                                     : Tr("文件无法读取(不是普通文件、没有读取权限或文件过大)。"));
  }
  if (report.notSettings != LoadReport::NotSettings::kNo) {
    return Format(Tr("这个文件不是设置文件,没有加载:\r%s\r%s\r设置保持不变。"), path.c_str(),
                  WhyNoSettingsText(report.notSettings));
  }
  return Format(Tr("设置文件只加载了一部分:\r%s"), path.c_str()) + PartLeftOutText(report, dialog);
}

}  // namespace megainit
