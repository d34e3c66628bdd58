/*
 * Passes the arguments on and returns the result as exit status.
 */
#include "cli/Cli.h"

int main(int argc, char** argv) {
  return megainit::cli::RunOnStandardStreams(argc, argv);
}
