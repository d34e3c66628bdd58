// The options that shape a configuration from the command line, applied to a
// MainDialog as the user would change its lists and boxes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/MainDialog.h"

namespace CLI {
class App;
}

namespace megainit::cli {

struct ConfigOptions {
  std::string device;
  std::string xtal;
  std::string dialect = "gcc";
  std::vector<std::string> use;
  std::vector<std::string> actions;  // --do, in order

  bool IsrDialect() const;

  // withDialect false: a command that generates nothing takes no --dialect.
  void Register(CLI::App& command, bool withDialect = true);
  // Applies the options (lists, boxes, then the page actions); on a bad value writes the
  // error to err and returns false.
  bool Apply(MainDialog& dialog, std::ostream& err) const;
};

}  // namespace megainit::cli
