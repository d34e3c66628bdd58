#include <iostream>

#include "cli/Cli.h"

int main(int argc, char** argv) {
  return megainit::cli::Run(argc, argv, std::cin, std::cout, std::cerr);
}
