#include "codegen/IsrTranslator.h"

#include <array>
#include <span>

#include "codegen/AvrGccText.h"
#include "codegen/PragmaLines.h"
#include "codegen/SourceAssembler.h"

namespace megainit {
namespace {

// The vector names of avr-libc's iom32.h, iom16.h and iom8.h in vector order: entry i
// is vector i + 2 of the device (i + 1 in avr-libc's own _VECTOR numbering).
constexpr std::array<const char*, 20> kM32Vectors{
    "INT0",        "INT1",         "INT2",         "TIMER2_COMP", "TIMER2_OVF",
    "TIMER1_CAPT", "TIMER1_COMPA", "TIMER1_COMPB", "TIMER1_OVF",  "TIMER0_COMP",
    "TIMER0_OVF",  "SPI_STC",      "USART_RXC",    "USART_UDRE",  "USART_TXC",
    "ADC",         "EE_RDY",       "ANA_COMP",     "TWI",         "SPM_RDY"};
constexpr std::array<const char*, 20> kM16Vectors{
    "INT0",         "INT1",         "TIMER2_COMP", "TIMER2_OVF",  "TIMER1_CAPT",
    "TIMER1_COMPA", "TIMER1_COMPB", "TIMER1_OVF",  "TIMER0_OVF",  "SPI_STC",
    "USART_RXC",    "USART_UDRE",   "USART_TXC",   "ADC",         "EE_RDY",
    "ANA_COMP",     "TWI",          "INT2",        "TIMER0_COMP", "SPM_RDY"};
constexpr std::array<const char*, 18> kM8Vectors{
    "INT0",         "INT1",       "TIMER2_COMP", "TIMER2_OVF", "TIMER1_CAPT", "TIMER1_COMPA",
    "TIMER1_COMPB", "TIMER1_OVF", "TIMER0_OVF",  "SPI_STC",    "USART_RXC",   "USART_UDRE",
    "USART_TXC",    "ADC",        "EE_RDY",      "ANA_COMP",   "TWI",         "SPM_RDY"};

constexpr const char* kInclude =
    "//包含所需头文件\r\n#include <avr/io.h>\r\n#include <avr/interrupt.h>\r\n\r\n\r\n\r\n\r\n";
constexpr const char* kAddedMacros =
    "#define BIT(x)\t(1<<(x))\r\n#define NOP()\t__asm__ __volatile__(\"nop\")\r\n"
    "#define WDR()\t__asm__ __volatile__(\"wdr\")\r\n";

std::span<const char* const> VectorsOf(const std::string& device) {
  if (device == "M8") return kM8Vectors;
  if (device == "M16") return kM16Vectors;
  return kM32Vectors;
}

// "#pragma interrupt_handler name:n\r\nvoid name(void)\r\n" becomes
// "ISR(NAME_vect) //name\r\n".
void RewriteHandlerHeads(std::string& text, std::size_t from, const std::string& device) {
  for (std::size_t at = text.find(kPragma, from); at != std::string::npos;
       at = text.find(kPragma, at)) {
    VectorNumberSpan span = FindVectorNumber(text, at);
    if (!span.valid()) return;
    std::size_t headEnd = text.find("\r\n", span.end + 2);
    std::string vector = IsrVectorName(span.number, device);
    if (headEnd == std::string::npos || vector.empty()) {
      at = span.end;  // left as it stands: the compiler names what is wrong
      continue;
    }
    std::size_t nameStart = at + std::char_traits<char>::length(kPragma) + 1;
    std::size_t colon = text.rfind(':', span.begin);
    std::string name = text.substr(nameStart, colon - nameStart);
    std::string head = "ISR(" + vector + ") //" + name;
    text.replace(at, headEnd - at, head);
    at += head.size();
  }
}

}  // namespace

std::string IsrVectorName(int vector, const std::string& device) {
  std::span<const char* const> vectors = VectorsOf(device);
  if (vector < 2 || vector - 2 >= static_cast<int>(vectors.size())) return {};
  return std::string(vectors[static_cast<std::size_t>(vector - 2)]) + "_vect";
}

std::string TranslateToIsr(const std::string& iccText, const std::string& device) {
  std::size_t headLength = IccHeadLength(device);
  const std::string include = kInclude;
  std::string text = include;
  if (headLength <= iccText.size()) text.append(iccText, headLength);
  RewriteHandlerHeads(text, include.size(), device);
  FinishAvrGccText(text, include.size(), kAddedMacros);
  return text;
}

}  // namespace megainit
