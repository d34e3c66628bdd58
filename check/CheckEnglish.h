// The English texts of this folder (core/Texts.h): {Chinese, English}.
#pragma once

#include "core/Texts.h"

namespace megainit {

// Supplies the wording of the configuration check in both interface languages, as pairs of Chinese
// and English. The checker passes the Chinese text to its translator, so a message reworded there
// has to be reworded here as well. Most entries are format strings that receive the same arguments
// in either language, so both halves of a pair need the same conversions in the same order, and a
// literal percent sign is doubled where the text goes through Format. For example, "PB3" and 4
// fill the pin entry to give "PB3 (pin 4)". The short entries near the end describe how a pin is
// used in the pinout.
inline constexpr TextPair kCheckEnglish[] = {
    {"%s(%s)", "%s (%s)"},
    {"没有使用PORT页,各功能引脚的方向与上拉未检查",
     "The PORT page is not in use: the pins' directions and pull-ups are not checked"},
    {"%s(第%d脚)", "%s (pin %d)"},
    {"%s已设置为输出,但其引脚%s在PORT页为输入,波形不会出现在引脚上",
     "%s is set as an output, but its pin %s is an input on the PORT page: the waveform will not "
     "reach the pin"},
    {"SPI的%s须为输出,但其引脚%s在PORT页为输入,信号不会出现在引脚上",
     "SPI's %s must be an output, but its pin %s is an input on the PORT page: the signal will not "
     "reach the pin"},
    {"%s引脚%s在PORT页设为输出,外部信号会与端口输出冲突(有意由软件驱动时可忽略)",
     "%s pin %s is an output on the PORT page: an external signal would fight the port's output "
     "(ignore this where software drives it on purpose)"},
    {"模拟输入%s的引脚%s在PORT页设为输出",
     "Analog input %s has its pin %s set as an output on the PORT page"},
    {"模拟输入%s的引脚%s在PORT页开了上拉电阻,会改变输入电压",
     "Analog input %s has its pin %s pulled up on the PORT page: the pull-up changes the input "
     "voltage"},
    {"、", ", "},
    {"引脚%s同时被%s使用", "Pin %s is used by %s at once"},
    {"SPI主机的SS引脚%s在PORT页为输入且没有上拉,SS为低时主机会变为从机",
     "The SPI master's SS pin %s is an input without pull-up on the PORT page: SS low turns the "
     "master into a slave"},
    {"TWBR为%d,主机模式下TWBR应不小于10", "TWBR is %d: in master mode TWBR should be 10 or more"},
    {"%s引脚%s在PORT页为输出低电平,twi_init之前总线被拉低",
     "%s pin %s is an output driving low on the PORT page: the bus is held low until twi_init"},
    {"SDA与SCL只靠内部上拉电阻(约20~50千欧),总线较慢或较长时请外接上拉电阻(如4.7千欧)",
     "SDA and SCL have only the internal pull-ups (about 20 to 50 kOhm): for a fast or long bus "
     "add external pull-ups (4.7 kOhm, say)"},
    {"M8的TOSC1/TOSC2即XTAL1/XTAL2:异步时钟只在熔丝选择内部%s MHz RC振荡器时可用",
     "On the M8 TOSC1/TOSC2 are XTAL1/XTAL2: the asynchronous clock works only when the fuses "
     "select the internal %s MHz RC oscillator"},
    {"M8的TOSC1/TOSC2即XTAL1/XTAL2:%s MHz不是内部RC振荡器的频率,晶振与异步时钟"
     "不能同时接在这两个引脚上",
     "On the M8 TOSC1/TOSC2 are XTAL1/XTAL2: %s MHz is not a frequency of the internal RC "
     "oscillator, and a crystal and the asynchronous clock"
     " cannot both be on these two pins"},
    {"能达到的最接近值与要求相差%.3f%%(超过5%%)",
     "The nearest value that can be reached is %.3f%% off the one asked for (more than 5%%)"},
    {"波特率一栏不是大于0的速率,UBRR仍是之前的值",
     "The baud field holds no rate above 0: UBRR keeps its earlier value"},
    {"波特率误差%.2f%%超过4.5%%,通信会出错",
     "The baud error of %.2f%% is over 4.5%%: the link will fail"},
    {"波特率误差%.2f%%超过2%%,通信可能不可靠",
     "The baud error of %.2f%% is over 2%%: the link may be unreliable"},
    {"设置文件中该页的记录已损坏,无法检查该页的设置",
     "The page's record in the settings file is damaged: its settings cannot be checked"},
    {"输出高电平", "output, high"},
    {"输出低电平", "output, low"},
    {"输入(上拉)", "input (pull-up)"},
    {"外部参考电压输入", "external reference input"},
    {"参考电压(外接电容)", "reference (external capacitor)"},
    {"输入", "input"},
    {"模拟输入", "analog input"},
    {"由外设接管", "taken over by the peripheral"},
    {"输出", "output"},
};

}  // namespace megainit
