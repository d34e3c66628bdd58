#include "codegen/GccTranslator.h"

#include "codegen/CodegenEnglish.h"

#include <algorithm>
#include <array>

#include "codegen/AvrGccText.h"
#include "codegen/PragmaLines.h"
#include "codegen/SourceAssembler.h"

namespace megainit {
namespace {

// Handler heads in ATmega32 vector order: entry i is vector i + 2.
constexpr std::array<const char*, 20> kSignalTable{
    "SIGNAL(SIG_INTERRUPT0)",       "SIGNAL(SIG_INTERRUPT1)",
    "SIGNAL(SIG_INTERRUPT2)",       "SIGNAL(SIG_OUTPUT_COMPARE2)",
    "SIGNAL(SIG_OVERFLOW2)",        "SIGNAL(SIG_INPUT_CAPTURE1)",
    "SIGNAL(SIG_OUTPUT_COMPARE1A)", "SIGNAL(SIG_OUTPUT_COMPARE1B)",
    "SIGNAL(SIG_OVERFLOW1)",        "SIGNAL(SIG_OUTPUT_COMPARE0)",
    "SIGNAL(SIG_OVERFLOW0)",        "SIGNAL(SIG_SPI)",
    "SIGNAL(SIG_USART_RECV)",       "SIGNAL(SIG_USART_DATA)",
    "SIGNAL(SIG_USART_TRANS)",      "SIGNAL(SIG_ADC)",
    "SIGNAL(SIG_EEPROM_READY)",     "SIGNAL(SIG_COMPARATOR)",
    "SIGNAL(SIG_2WIRE_SERIAL)",     "SIGNAL(SIG_SPM_READY)",
};

// avr-libc's ATmega8 header names the USART vectors by their old UART names only; with
// the USART names there the handlers would be plain functions, never attached.
const char* SignalHead(std::size_t index, const Device& device) {
  if (device.uartSignalNames) {
    switch (index) {
      case 12:
        return "SIGNAL(SIG_UART_RECV)";
      case 13:
        return "SIGNAL(SIG_UART_DATA)";
      case 14:
        return "SIGNAL(SIG_UART_TRANS)";
      default:
        break;
    }
  }
  return kSignalTable[index];
}

// Current avr-libc poisons SIGNAL and the SIG_ names unless this is defined first;
// older toolchains ignore the definition.
std::string GccInclude() {
  constexpr Translator<kCodegenEnglish> Tr;
  return Tr("//包含所需头文件\r\n") + std::string("#define __AVR_LIBC_DEPRECATED_ENABLE__ 1 ") +
         Tr("//新版avr-libc须有此定义才能使用SIGNAL与SIG_中断名\r\n") +
         "#include <avr/io.h>\r\n#include <avr/interrupt.h>\r\n#include <avr/signal.h>\r\n"
         "\r\n\r\n\r\n\r\n";
}

constexpr const char* kAddedMacros =
    "#define BIT(x)\t(1<<(x))\r\n#define NOP()\tasm(\"nop\")\r\n#define WDR() \tasm(\"wdr\")\r\n";

// A vector the ATmega32 lacks keeps the device's number.
int Atmega32Vector(int n, const Device& device) {
  int mapped = Atmega32().VectorNumber(device.VectorName(n));
  return mapped != 0 ? mapped : n;
}

// Appends text from `from` on to out, each pragma line and handler head commented out
// and the SIGNAL head put before "{". One pass: the text is large and has many handlers.
void AppendWithHandlerHeads(const std::string& text, std::size_t from, const Device& device,
                            std::string& out) {
  std::size_t copied = from;
  auto copyTo = [&](std::size_t end) {
    out.append(text, copied, end - copied);
    copied = end;
  };
  std::size_t at = text.find(kPragma, from);
  while (at != std::string::npos) {
    copyTo(at);
    out += "//";
    // The number is searched for from 30 characters after the "//" just put in front.
    VectorNumberSpan span = FindVectorNumber(text, at, 28);
    if (!span.valid()) break;
    int index = Atmega32Vector(span.number, device) - 2;
    std::size_t headStart = span.end + 2;
    copyTo(std::min(headStart, text.size()));
    out += "//";
    std::size_t headEnd = text.find("\r\n", headStart);
    if (headEnd == std::string::npos) break;
    copyTo(headEnd + 2);
    if (index >= 0 && index < static_cast<int>(kSignalTable.size())) {
      out += SignalHead(static_cast<std::size_t>(index), device);
      out += "\r\n";
    }
    at = text.find(kPragma, headEnd);
  }
  copyTo(text.size());
}

}  // namespace

std::string TranslateToGcc(const std::string& iccText, const Device& device) {
  std::size_t headLength = IccHeadLength(device);
  const std::string include = GccInclude();
  std::string text;
  text.reserve(iccText.size() + iccText.size() / 8 + 1024);
  text = include;
  if (headLength <= iccText.size()) AppendWithHandlerHeads(iccText, headLength, device, text);
  FinishAvrGccText(text, include.size(), kAddedMacros);
  return text;
}

}  // namespace megainit
