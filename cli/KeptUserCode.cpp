#include "cli/KeptUserCode.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "codegen/UserCode.h"
#include "core/Encoding.h"
#include "platform/SystemError.h"

namespace megainit::cli {
namespace {

// A source file larger than this is not one this program wrote.
constexpr std::uintmax_t kLargestSource = 16u << 20;

// The lines of a text, line ends included. GBK never uses the LF byte inside a
// character, so the bytes of either encoding split the same way.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(at, end - at));
    at = end;
  }
  return lines;
}

std::string LineName(std::size_t number) {
  return "line " + std::to_string(number);
}

// The file's text in UTF-8: valid UTF-8 is taken as it is, anything else is read as GBK.
bool Decode(const std::string& bytes, std::string& text, std::string& why) {
  if (IsUtf8(bytes)) {
    text = bytes;
    return true;
  }
  if (GbkToUtf8(bytes, text)) return true;
  // Not all in one of them: name the first line that is in neither, or a line of each.
  std::vector<std::string> lines = SplitLines(bytes);
  std::string ignored;
  std::size_t utf8 = 0, gbk = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bool isUtf8 = IsUtf8(lines[i]);
    bool isGbk = GbkToUtf8(lines[i], ignored);
    if (!isUtf8 && !isGbk) {
      why = LineName(i + 1) + " is neither UTF-8 nor GBK text";
      return false;
    }
    if (utf8 == 0 && !isGbk) utf8 = i + 1;
    if (gbk == 0 && !isUtf8) gbk = i + 1;
  }
  why = "it mixes UTF-8 (" + LineName(utf8) + ") and GBK text (" + LineName(gbk) + ")";
  return false;
}

// The carried lines of the old text must have a form in the output's encoding.
bool Encodable(const std::string& old, const std::vector<int>& carried, std::string& why) {
  std::vector<std::string> lines = SplitLines(old);
  std::string ignored;
  for (int number : carried) {
    if (!Utf8ToGbk(lines[number - 1], ignored)) {
      why = LineName(number) + " holds text that GBK cannot encode";
      return false;
    }
  }
  return true;
}

}  // namespace

bool KeepUserCode(const std::string& file, bool gbk, bool force, std::string& text,
                  std::ostream& err) {
  namespace fs = std::filesystem;
  auto cannot = [&](const std::string& why) {
    err << "megainit-cli: cannot keep the code of \"" << file << "\": " << why << '\n';
    return false;
  };
  std::error_code ec;
  fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) {  // nothing to keep yet
    text = WithChecksumLine(text);
    return true;
  }
  if (ec) return cannot(ec.message());
  // Reading a FIFO would wait for a writer; a device is not a source file.
  if (!fs::is_regular_file(status)) return cannot("not a regular file");
  std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return cannot(ec.message());
  if (size > kLargestSource) return cannot("it is larger than 16 MiB");
  std::ifstream in(file, std::ios::binary);
  if (!in) return cannot(SystemErrorText(errno));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return cannot(SystemErrorText(errno));
  std::string old, why;
  if (!Decode(bytes, old, why)) return cannot(why);
  UserCodeMerge merge = MergeUserCode(text, old, force);
  if (!merge.ok) return cannot(merge.error);
  if (gbk && !Encodable(old, merge.codeLines, why)) return cannot(why);
  if (!merge.forced.empty()) {
    err << "megainit-cli: \"" << file << "\": " << merge.forced << "; replaced (--force)\n";
  }
  for (const std::string& name : merge.orphans) {
    err << "megainit-cli: \"" << name << "\" is no longer generated; its code is kept, "
        << "commented out, at the end of \"" << file << "\"\n";
  }
  text = std::move(merge.text);
  return true;
}

}  // namespace megainit::cli
