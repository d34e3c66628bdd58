#include "codegen/SourceAssembler.h"

#include <algorithm>

#include "codegen/CodegenEnglish.h"
#include "codegen/PragmaLines.h"
#include "core/Format.h"

namespace megainit {
namespace {

constexpr Translator<kCodegenEnglish> Tr;

constexpr const char* kMacroSection =
    "/*------宏定义------*/\r\n#define uchar\tunsigned char\r\n#define uint\tunsigned int\r\n";
constexpr const char* kPrototypeHeader = "/*------函数定义------*/\r\n";
// JTD takes effect only when written twice within four cycles, hence the second line.
constexpr const char* kInitDevicesHead =
    "void init_devices(void)\r\n{\r\n CLI(); //禁止所有中断\r\n MCUCR  = 0x00;\r\n"
    " MCUCSR = 0x80;//禁止JTAG\r\n MCUCSR = 0x80;//JTD须在4个周期内连写两次才生效\r\n"
    " GICR   = 0x00;\r\n";
constexpr const char* kInitDevicesTail = " SEI();//开全局中断\r\n}\r\n";
constexpr const char* kMainText =
    "//主函数\r\nvoid main(void)\r\n{\r\n init_devices();\r\n //在这继续添加你的代码\r\n"
    " while(1)\r\n {\r\n  NOP();\r\n }\r\n}\r\n\r\n\r\n";

// A vector the chip lacks keeps its ATmega32 number.
int DeviceVector(int n, const Device& device) {
  int mapped = device.VectorNumber(Atmega32().VectorName(n));
  return mapped != 0 ? mapped : n;
}

}  // namespace

std::string IccIncludeLines(const Device& device) {
  return Tr("//包含所需头文件\r\n") + ("#include <" + std::string(device.iccHeader)) +
         ">\r\n#include <macros.h>\r\n";
}

// Every page's code comes to some 10 KB: room for it at once, not after a copy for each
// doubling.
SourceAssembler::SourceAssembler(const Device& device) : device_(device) {
  fragments_.reserve(16 * 1024);
}

std::string SourceAssembler::Finish() const {
  std::string text = IccIncludeLines(device_) + "\r\n\r\n\r\n\r\n";
  // The fixed parts are a few hundred bytes: room for all at once, not after many copies.
  text.reserve(text.size() + prototypes_.size() + fragments_.size() + initDevices_.size() + 1024);
  text += Tr(kMacroSection);
  text += "\r\n\r\n\r\n";
  if (!prototypes_.empty()) {
    text += Tr(kPrototypeHeader);
    text += prototypes_;
    text += "\r\n\r\n\r\n\r\n";
  }
  text += fragments_;
  text += Tr(kInitDevicesHead);
  text += initDevices_;
  text += Tr(kInitDevicesTail);
  text += Tr(kMainText);
  return RenumberVectors(std::move(text), device_);
}

std::string RenumberVectors(std::string text, const Device& device) {
  // The fragments' own numbering stands as written.
  if (std::ranges::equal(device.vectors, Atmega32().vectors)) return text;
  std::size_t at = text.find(kPragma);
  while (at != std::string::npos) {
    VectorNumberSpan span = FindVectorNumber(text, at);
    if (!span.valid()) break;
    std::string mapped = std::to_string(DeviceVector(span.number, device));
    text.replace(span.begin, span.end - span.begin, mapped);
    at = text.find(kPragma, span.begin + mapped.size() + 2);
  }
  return text;
}

}  // namespace megainit
