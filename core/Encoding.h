// Output encodings: the program works in UTF-8; GBK (code page 936) is chosen only
// when text leaves the program, for tools that expect the Windows program's bytes.
#pragma once

#include <string>

namespace megainit {

// False when iconv lacks GBK or a character has no GBK form; out is then unchanged.
bool Utf8ToGbk(const std::string& utf8, std::string& out);
bool GbkToUtf8(const std::string& gbk, std::string& out);

// True when iconv takes the bytes as UTF-8: it refuses overlong forms, surrogates and
// a sequence cut short.
bool IsUtf8(const std::string& bytes);

}  // namespace megainit
