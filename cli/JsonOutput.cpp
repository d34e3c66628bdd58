#include "cli/JsonOutput.h"

#include <nlohmann/json.hpp>

#include "app/AppEnglish.h"
#include "cli/ShowCommand.h"

namespace megainit::cli {
namespace {

// Keys in the order docs/json.md lists them.
using json = nlohmann::ordered_json;

// A list's selected index, a box's state, a slider's range; null where the text line has "-".
json ValueOf(const Control& c) {
  switch (c.kind) {
    case ControlKind::ListBox:
      return c.selection;
    case ControlKind::CheckBox:
      return c.checked;
    case ControlKind::Slider:
      return {{"minimum", c.minimum}, {"maximum", c.maximum}};
    default:
      return nullptr;
  }
}

// Text typed on the command line need not be UTF-8; such bytes become U+FFFD, so the
// document stays valid JSON.
void Print(const json& document, std::ostream& out) {
  out << document.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}

}  // namespace

void PrintPagesJson(const std::vector<ShownPage>& pages, std::ostream& out) {
  json shown = json::array();
  for (const ShownPage& p : pages) {
    json controls = json::array();
    for (const Control& c : p.page->Controls()) {
      controls.push_back({{"id", c.id},
                          {"kind", ShownKind(c)},
                          {"text", ShownText(c)},
                          {"value", ValueOf(c)},
                          {"enabled", c.enabled}});
    }
    shown.push_back({{"title", TitleText(p.title.c_str())}, {"controls", std::move(controls)}});
  }
  Print({{"pages", std::move(shown)}}, out);
}

void PrintFindingsJson(const std::vector<Finding>& findings, std::ostream& out) {
  json list = json::array();
  for (const Finding& f : findings) {
    list.push_back({{"level", FindingLevelName(f.level)},
                    {"code", f.code},
                    {"page", TitleText(f.page.c_str())},
                    {"control", f.control != 0 ? json(f.control) : json(nullptr)},
                    {"message", f.message}});
  }
  Print({{"findings", std::move(list)}}, out);
}

}  // namespace megainit::cli
