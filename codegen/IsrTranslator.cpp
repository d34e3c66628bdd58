#include "codegen/IsrTranslator.h"

#include "codegen/AvrGccText.h"
#include "codegen/CodegenEnglish.h"
#include "codegen/PragmaLines.h"
#include "codegen/SourceAssembler.h"

namespace megainit {
namespace {

std::string Include() {
  constexpr Translator<kCodegenEnglish> Tr;
  return Tr("//包含所需头文件\r\n") +
         std::string("#include <avr/io.h>\r\n#include <avr/interrupt.h>\r\n\r\n\r\n\r\n\r\n");
}
constexpr const char* kAddedMacros =
    "#define BIT(x)\t(1<<(x))\r\n#define NOP()\t__asm__ __volatile__(\"nop\")\r\n"
    "#define WDR()\t__asm__ __volatile__(\"wdr\")\r\n";

// "#pragma interrupt_handler name:n\r\nvoid name(void)\r\n" becomes
// "ISR(NAME_vect) //name\r\n".
void RewriteHandlerHeads(std::string& text, std::size_t from, const Device& device) {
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

std::string IsrVectorName(int vector, const Device& device) {
  std::string_view name = device.VectorName(vector);
  // Without this an unknown number would give "_vect", and the empty test in RewriteHandlerHeads
  // would miss it.
  if (name.empty()) return {};
  return std::string(name) + "_vect";
}

std::string TranslateToIsr(const std::string& iccText, const Device& device) {
  std::size_t headLength = IccHeadLength(device);
  const std::string include = Include();
  std::string text = include;
  if (headLength <= iccText.size()) text.append(iccText, headLength);
  RewriteHandlerHeads(text, include.size(), device);
  FinishAvrGccText(text, include.size(), kAddedMacros);
  return text;
}

}  // namespace megainit
