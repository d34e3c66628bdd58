// Reading a whole regular file, within a size limit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace megainit {

enum class FileReadState { kRead, kMissing, kUnreadable };

// Reads the regular file at path whole into bytes; anything else (a directory, a FIFO, a
// file larger than maxSize) is kUnreadable. error says why it was not read ("it does not
// exist", "it is a directory", ...). The file is opened without blocking, so a FIFO cannot
// hang the program.
FileReadState ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxSize,
                            std::string& bytes, std::string& error);

}  // namespace megainit
