/* Test stand-in for the ImageCraft macros header, mapped onto avr-libc. */
#ifndef MACROS_H
#define MACROS_H
#include <avr/interrupt.h>
#define BIT(x) (1 << (x))
#define SEI() sei()
#define CLI() cli()
#define NOP() __asm__ __volatile__("nop")
#define WDR() __asm__ __volatile__("wdr")
#endif
