// The English texts of the window's own strings (core/Texts.h).
#pragma once

#include "core/Texts.h"

namespace megainit::gui {

// Pairs each Chinese text of the window with its English one. The Chinese text doubles as the key
// that callers hand to GuiTr, so changing it here means changing it at each call as well. Markers
// such as %1 are filled in by the caller after translation and must appear in both texts: the
// findings count puts errors, warnings and notes into %1, %2 and %3. The blank that ends the last
// English text matters, because the main window appends a path straight after it.
inline constexpr TextPair kGuiEnglish[] = {
    {"错误", "Error"},
    {"警告", "Warning"},
    {"提示", "Note"},
    {"引脚使用图", "Pin use"},
    {"级别", "Level"},
    {"页", "Page"},
    {"说明", "Finding"},
    {"双击一条结果转到它的设置", "Double-click a finding to go to its setting"},
    {"检查: 没有发现问题", "Check: no problem found"},
    {"检查: %1 个错误, %2 个警告, %3 条提示", "Check: %1 errors, %2 warnings, %3 notes"},
    {"输出", "Output"},
    {"输入", "Input"},
    {"模拟", "Analog"},
    {"总线/外设", "Bus/peripheral"},
    {"%1 (第%2脚)", "%1 (pin %2)"},
    {"引脚使用(随设置更新)", "Pin use (follows the settings)"},
    {"功能选择页所选的图", "The picture chosen on the function-select page"},
    {"C 源文件, UTF-8 (*.c *.h)", "C sources, UTF-8 (*.c *.h)"},
    {"C 源文件, GBK (*.c *.h)", "C sources, GBK (*.c *.h)"},
    {"保存代码", "Save code"},
    {"确定", "OK"},
    {"代码中有 GBK 无法表示的字符, 未保存。",
     "The code holds characters GBK cannot represent: not saved."},
    {"无法保存 %1:\n%2", "Cannot save %1:\n%2"},
    {"编译器", "Compiler"},
    {"设备型号", "Device"},
    {"振荡频率", "Crystal"},
    {"保存/加载设置", "Save/load settings"},
    {"浏览代码", "Show code"},
    {"关闭", "Close"},
    {"文件夹", "Folder"},
    {"文件", "File"},
    {"%1 文件", "%1 file"},
    {"保存设置", "Save settings"},
    {"加载设置", "Load settings"},
    {"avr 文件夹", "avr folder"},
    {"%1 已存在。\n要替换它吗?", "%1 already exists.\nDo you want to replace it?"},
    {"复制", "Copy"},
    {"保存为...", "Save as..."},
    {"是(&Y)", "&Yes"},
    {"否(&N)", "&No"},
    {"界面语言", "Interface language"},
    {"界面语言将在下次启动时改为所选语言。",
     "The interface changes to the chosen language at the next start."},
    {"界面语言未能保存:", "The interface language could not be saved: "},
};

// The window's texts in the current language: GuiTr("关闭").
inline constexpr Translator<kGuiEnglish> GuiTr;

}  // namespace megainit::gui
