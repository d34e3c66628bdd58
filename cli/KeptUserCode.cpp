#include "cli/KeptUserCode.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "codegen/UserCode.h"
#include "core/Encoding.h"
#include "settings/SystemError.h"

namespace megainit::cli {
namespace {

// A source file larger than this is not one this program wrote.
constexpr std::uintmax_t kLargestSource = 16u << 20;

}  // namespace

bool KeepUserCode(const std::string& file, bool gbk, bool force, std::string& text,
                  std::ostream& err) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(file, ec) && !ec) return true;  // nothing to keep yet
  auto cannot = [&](const std::string& why) {
    err << "megainit-cli: cannot keep the code of \"" << file << "\": " << why << '\n';
    return false;
  };
  std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return cannot(ec.message());
  if (size > kLargestSource) return cannot("it is larger than 16 MiB");
  std::ifstream in(file, std::ios::binary);
  if (!in) return cannot(SystemErrorText(errno));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return cannot(SystemErrorText(errno));
  std::string old = bytes;
  if (gbk && !GbkToUtf8(bytes, old)) return cannot("it is not GBK text");
  UserCodeMerge merge = MergeUserCode(text, old, force);
  if (!merge.ok) return cannot(merge.error);
  for (const std::string& name : merge.orphans) {
    err << "megainit-cli: \"" << name << "\" is no longer generated; its code is kept, "
        << "commented out, at the end of \"" << file << "\"\n";
  }
  text = std::move(merge.text);
  return true;
}

}  // namespace megainit::cli
