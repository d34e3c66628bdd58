// generate -o FILE --keep-user-code: what the user wrote between the markers of the
// existing FILE is carried into the new text.
#pragma once

#include <ostream>
#include <string>

namespace megainit::cli {

// Merges the user's code of file (when it exists) into text, which carries markers.
// The file is read as UTF-8 when it is valid UTF-8, else as GBK; its code must have a
// form in the output's encoding (gbk or utf-8). False, with the reason on err, when the
// file is not a regular file or cannot be read, decoded, encoded or merged; text is then
// unchanged. Code whose marker is gone is named on err and kept, commented out, at the end.
bool KeepUserCode(const std::string& file, bool gbk, bool force, std::string& text,
                  std::ostream& err);

}  // namespace megainit::cli
