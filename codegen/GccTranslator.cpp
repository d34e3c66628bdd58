#include "codegen/GccTranslator.h"

#include <array>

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
const char* SignalHead(std::size_t index, const std::string& device) {
  if (device == "M8") {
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
constexpr const char* kGccInclude =
    "//包含所需头文件\r\n"
    "#define __AVR_LIBC_DEPRECATED_ENABLE__ 1 "
    "//新版avr-libc须有此定义才能使用SIGNAL与SIG_中断名\r\n"
    "#include <avr/io.h>\r\n#include <avr/interrupt.h>\r\n#include <avr/signal.h>\r\n"
    "\r\n\r\n\r\n\r\n";

constexpr const char* kAddedMacros =
    "#define BIT(x)\t(1<<(x))\r\n#define NOP()\tasm(\"nop\")\r\n#define WDR() \tasm(\"wdr\")\r\n";

int Atmega32Vector(int n, const std::string& device) {
  if (device == "M8") {
    if (n >= 4 && n <= 9) return n + 1;
    if (n >= 10 && n <= 19) return n + 2;
  } else if (device == "M16") {
    if (n == 19) return 4;
    if (n == 20) return 11;
    if (n >= 4 && n <= 9) return n + 1;
    if (n >= 10 && n <= 18) return n + 2;
  }
  return n;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

// Comments out each pragma line and handler head and puts the SIGNAL head before "{".
void RewriteHandlerHeads(std::string& text, const std::string& device) {
  std::size_t at = text.find(kPragma);
  while (at != std::string::npos) {
    text.insert(at, "//");
    VectorNumberSpan span = FindVectorNumber(text, at);
    if (!span.valid()) return;
    int index = Atmega32Vector(span.number, device) - 2;
    std::size_t headStart = span.end + 2;
    text.insert(headStart, "//");
    std::size_t headEnd = text.find("\r\n", headStart);
    if (headEnd == std::string::npos) return;
    std::size_t braceLine = headEnd + 2;
    if (index >= 0 && index < static_cast<int>(kSignalTable.size())) {
      text.insert(braceLine,
                  std::string(SignalHead(static_cast<std::size_t>(index), device)) + "\r\n");
    }
    at = text.find(kPragma, headEnd);
  }
}

}  // namespace

std::string TranslateToGcc(const std::string& iccText, const std::string& device) {
  std::size_t headLength = IccIncludeLines(device).size() + 8;  // with its four line ends
  std::string text = headLength <= iccText.size() ? iccText.substr(headLength) : std::string();
  RewriteHandlerHeads(text, device);
  const std::string include = kGccInclude;
  text.insert(0, include);
  ReplaceAll(text, "SEI()", "sei()");
  ReplaceAll(text, "CLI()", "cli()");
  ReplaceAll(text, "void main(void)", "int main(void)");
  std::size_t lastBrace = text.rfind('}');
  if (lastBrace != std::string::npos) text.insert(lastBrace, " return 0;\r\n");
  ReplaceAll(text, "\r\n ", "\r\n\t");
  std::size_t uint = text.find("uint", include.size());
  if (uint != std::string::npos) {
    std::size_t lineEnd = text.find("\r\n", uint);
    if (lineEnd != std::string::npos) text.insert(lineEnd + 2, kAddedMacros);
  }
  return text;
}

}  // namespace megainit
