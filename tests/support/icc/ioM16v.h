/* Test stand-in for the ImageCraft device header: the avr-libc register and bit
   names are the same as the data sheet's, which the ImageCraft header uses too. */
#ifndef IO_M16V_H
#define IO_M16V_H
#include <avr/io.h>
#endif
