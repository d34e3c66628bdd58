// The reproducible corpus: configurations a user can make, made by driving the main window
// and its pages with random user actions on enabled controls, and saved as .avr files
// by the program itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PageTable.h"

namespace megainit::test {

struct CorpusCase {
  int index = 0;
  std::filesystem::path file;
  std::string device;  // the device and crystal the file holds
  std::string crystal;
  std::vector<PageId> pages;  // ticked on the function-select page
  int actions = 0;
  std::string saveError;      // why SaveSettings failed; empty when it wrote the file
  std::string gccBeforeSave;  // what the window that saved the file generated
};

class Corpus {
 public:
  Corpus(std::uint64_t stream, std::filesystem::path dir) : stream_(stream), dir_(std::move(dir)) {}

  // The same stream and index always make the same case. Over consecutive indices the
  // cases go through every device and every crystal.
  CorpusCase Make(int index) const;

 private:
  std::uint64_t stream_;
  std::filesystem::path dir_;
};

}  // namespace megainit::test
