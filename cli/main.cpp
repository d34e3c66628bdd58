#include <unistd.h>

#include <iostream>

#include "cli/Cli.h"
#include "settings/DescriptorBuffer.h"

int main(int argc, char** argv) {
  // Standard output through a buffer that knows why a write failed.
  megainit::DescriptorBuffer buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  return megainit::cli::Run(argc, argv, std::cin, out, std::cerr);
}
