#include "core/InterruptStub.h"

#include "core/CodeFragment.h"

namespace megainit {

std::string InterruptStub(std::string_view comment, std::string_view name, int vector,
                          std::string_view body) {
  std::string text;
  // Room for the whole stub at once: the fixed words and the vector number are short.
  text.reserve(comment.size() + 2 * name.size() + body.size() + 96);
  if (!comment.empty()) text.append("//").append(comment).append("\r\n");
  text.append("#pragma interrupt_handler ").append(name).append(":");
  text.append(std::to_string(vector)).append("\r\n");
  text.append("void ").append(name).append("(void)\r\n{\r\n");
  text.append(body).append("}\r\n").append(kPieceEnd);
  return text;
}

}  // namespace megainit
