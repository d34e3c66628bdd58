// The English texts of the window's model (core/Texts.h): {Chinese, English}. The tab
// titles and the function-select page's labels are looked up by TextIn, so a test holds
// the page table's and the page's texts against this catalogue.
#pragma once

#include "core/Texts.h"

namespace megainit {

inline constexpr TextPair kAppEnglish[] = {
    // tab titles (the Latin ones are the same in both languages)
    {"功能选择", "Functions"},
    {"ADC", "ADC"},
    {"SPI", "SPI"},
    {"Timer0", "Timer0"},
    {"Timer1", "Timer1"},
    {"Timer2", "Timer2"},
    {"PORT", "PORT"},
    {"外中断", "External interrupts"},
    {"引脚图", "Pinout"},
    {"看门狗与E2ROM", "Watchdog and EEPROM"},
    {"模拟比较器", "Analog comparator"},
    {"串口通信", "USART"},
    {"TWI", "TWI"},
    {"代码浏览", "Code"},
    // the function-select page's boxes
    {"Port", "Port"},
    {"液晶字模生成", "LCD font maker"},
    {"LCD", "LCD"},
    {"温度传感18b20", "DS18B20 thermometer"},
    {"步进电机", "Stepper motor"},
    {"DAC", "DAC"},
    {"红外遥控解码", "IR remote decoder"},
    {"语音芯片ISD系列", "ISD voice chips"},
    {"超声波测距", "Ultrasonic ranging"},
    {"可控硅", "Thyristor"},
    {"M32引脚图", "M32 pinout"},
    {"M8引脚图", "M8 pinout"},
    {"红外\\霍耳开关", "IR\\Hall switch"},
    {"红外接收引脚", "IR receiver pins"},
    {"其它", "Other"},
    {"备用", "Spare"},
};

// A tab title in the current language.
inline const char* TitleText(const char* title) {
  return TextIn(kAppEnglish, title);
}

}  // namespace megainit
