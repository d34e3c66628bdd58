// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Pairs each Chinese text of this folder's messages and list items with its English one; the Tr
// translators in LoadMessage.cpp and MainDialog.cpp look the Chinese text up at the moment a text
// is shown. The key has to stay the same text as the literal in the calling code, so a changed
// wording must be changed in both places. Both halves need the same %s in the same order, because
// Format gets one argument list for either language: path first, then reason, in
// "设置文件没有加载:\r%s\r%s". A leading \r lets a text be appended as a further line.
inline constexpr TextPair kAppMessagesEnglish[] = {
    {"文件是空的。", "The file is empty."},
    {"文件不是文本文件(其中有二进制数据),不是本程序保存的设置文件。",
     "The file is not a text file (it holds binary data): it is no settings file this program "
     "saved."},
    {"文件中没有设置文件的[param]节及其xtal、device、make项,不是本程序保存的设置文件。",
     "The file has no [param] section with xtal, device and make keys: it is no settings file this "
     "program saved."},
    {"\r没有可用的振荡频率(xtal),振荡频率仍为%s",
     "\rNo usable crystal frequency (xtal): the crystal stays %s"},
    {"\r没有可用的设备型号(device),设备型号仍为%s",
     "\rNo usable device (device): the device stays %s"},
    {"\r功能选择的记录(make)缺失或已损坏,各页的设置都没有加载,页面保持原来的设置",
     "\rThe function-select record (make) is missing or damaged: no page's settings were loaded, "
     "the pages keep their settings"},
    {"\r“%s”页的设置已损坏,没有加载,该页保持原来的设置",
     "\rThe settings of page “%s” are damaged and were not loaded: the page keeps its settings"},
    {"设置文件没有加载:\r%s\r%s", "The settings file was not loaded:\r%s\r%s"},
    {"文件不存在。", "The file does not exist."},
    {"文件无法读取(不是普通文件、没有读取权限或文件过大)。",
     "The file cannot be read (not a regular file, no read permission, or too large)."},
    {"这个文件不是设置文件,没有加载:\r%s\r%s\r设置保持不变。",
     "This file is no settings file and was not loaded:\r%s\r%s\rThe settings are unchanged."},
    {"设置文件只加载了一部分:\r%s", "The settings file was loaded only in part:\r%s"},
    {"请选择功能.....", "Choose....."},
    {"保存设置", "Save settings"},
    {"加载设置", "Load settings"},
    {"你没有设置端口输入\\输出特性,是否要要现在设置",
     "You have not set the ports' inputs\\outputs. Set them now?"},
    {"警告", "Warning"},
    {"设置没有保存到\r%s\r%s", "The settings were not saved to\r%s\r%s"},
};

}  // namespace megainit
