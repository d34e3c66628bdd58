// show and check with --format json: one JSON document holding what the text lines say.
#include <gtest/gtest.h>
#include <algorithm>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/JsonOutput.h"
#include "cli/ShowCommand.h"
#include "support/CliRun.h"
#include "support/RecordingPrompter.h"
#include "support/TempDir.h"

namespace megainit::test {
namespace {

using nlohmann::json;

// Most checks here run one command twice, as text and as JSON, and walk both results in step.
// BothFormats does the two runs, Lines and Split cut up the text, and ValueField turns a typed
// JSON value back into its text form. The walk pairs entries by position, so both formats must
// list pages, controls and findings in the same order. One test skips the command line and prints
// a page built by hand, to pin down the exact types.
const std::string kFixture = std::string(MEGAINIT_TEST_DATA) + "/settings/port-extint-m16.avr";

// The head is taken by value, so the caller's list stays as it was and can be used for the text
// run too.
std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Empty fields between tabs are kept, so "a", tab, tab, "b" gives three fields. An empty field
// after a final tab is dropped, as getline finds nothing left to read.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// Empty text gives no lines at all, which is what lets a check without findings match an empty
// JSON array. A final newline adds no extra line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The VALUE field of a show line, from the JSON value.
std::string ValueField(const json& value) {
  if (value.is_null()) return "-";
  if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
  // An object is a slider's range: minimum 0 and maximum 255 become "0..255".
  if (value.is_object()) {
    return std::to_string(value.at("minimum").get<int>()) + ".." +
           std::to_string(value.at("maximum").get<int>());
  }
  // What is left must be a number, such as the index selected in a list. A string or an array
  // would make get throw and fail the test.
  return std::to_string(value.get<int>());
}

// Runs the command as text and as JSON; both must succeed alike and the JSON must parse.
json BothFormats(const std::vector<std::string>& args, CliRun& text) {
  text = RunCli(args);
  CliRun json_run = RunCli(With(args, {"--format", "json"}));
  // The statuses are compared, not required to be 0, because check exits with 3 or 4 in some of
  // the cases below.
  EXPECT_EQ(json_run.status, text.status) << json_run.err;
  EXPECT_EQ(json_run.err, text.err);
  // With exceptions off, bad JSON gives a discarded value, so the failure can print the output
  // that did not parse.
  json document = json::parse(json_run.out, nullptr, /*allow_exceptions=*/false);
  EXPECT_FALSE(document.is_discarded()) << json_run.out;
  return document;
}

TEST(JsonFormatTest, ShowHoldsWhatTheLinesSay) {
  const std::vector<std::vector<std::string>> cases{
      {"show", "--use", "PORT"},
      {"show", kFixture},
      {"show", "--use", "PORT,Timer0,Timer1,ADC,串口通信", "--do", "Timer0:select 1001 3"},
      {"show", "--use", "PORT,Timer1", "--page", "Timer1"},
      {"show", "--device", "M8", "--use", "PORT,Timer2,TWI,看门狗与E2ROM"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    CliRun text;
    json document = BothFormats(args, text);
    ASSERT_EQ(text.status, 0) << text.err;
    ASSERT_TRUE(document.is_object());
    // Exactly one key, so anything added beside "pages" fails here.
    ASSERT_EQ(document.size(), 1u);
    const json& pages = document.at("pages");
    // The variable page counts the titles seen so far, so the current page is at page - 1. The
    // variable control is the next index within it and restarts at each title.
    std::size_t page = 0, control = 0;
    bool sawSlider = false;
    for (const std::string& line : Lines(text.out)) {
      if (line.starts_with('[')) {
        ASSERT_LT(page, pages.size());
        EXPECT_TRUE(line.ends_with(']')) << line;
        // Cuts off both brackets: "[PORT]" has six characters, so four are taken from index 1.
        EXPECT_EQ(pages[page].at("title").get<std::string>(), line.substr(1, line.size() - 2));
        ++page;
        control = 0;
        continue;
      }
      // A control line ahead of the first title would make page - 1 wrap round.
      ASSERT_GT(page, 0u);
      const json& controls = pages[page - 1].at("controls");
      ASSERT_LT(control, controls.size()) << line;
      const json& c = controls[control++];
      EXPECT_EQ(c.size(), 5u) << c;
      std::vector<std::string> fields = Split(line);
      ASSERT_EQ(fields.size(), 5u) << line;
      EXPECT_EQ(std::to_string(c.at("id").get<int>()), fields[0]);
      EXPECT_EQ(c.at("kind").get<std::string>(), fields[1]);
      // JSON carries the control's text as it is, while the line carries it escaped, so the
      // escaping is applied before comparing.
      EXPECT_EQ(cli::EscapeShownText(c.at("text").get<std::string>()), fields[2]);
      EXPECT_EQ(ValueField(c.at("value")), fields[3]) << c;
      EXPECT_EQ(c.at("enabled").get<bool>() ? "1" : "0", fields[4]);
      sawSlider = sawSlider || fields[1] == "slider";
    }
    // Catches pages that are in the JSON but not in the text, which the loop over lines cannot
    // notice.
    EXPECT_EQ(page, pages.size());
    if (page > 0) {
      EXPECT_EQ(control, pages[page - 1].at("controls").size());
    }
    // Timer1's page has sliders, whose value is the one object-valued field.
    bool timer1 = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
      // A substring search, because the title may stand within a list such as "PORT,Timer1" or at
      // the head of an action.
      return arg.find("Timer1") != std::string::npos;
    });
    EXPECT_TRUE(sawSlider || !timer1);
  }
}

TEST(JsonFormatTest, CheckHoldsWhatTheLinesSayAndExitsAlike) {
  // Timer0 toggling OC0 on an input pin; the ATmega8's TOSC pins; no PORT page at all.
  const std::vector<std::string> oc0Toggle{"check",
                                           "--use",
                                           "PORT,Timer0",
                                           "--do",
                                           "Timer0:select 1001 2",
                                           "--do",
                                           "Timer0:select 1005 1",
                                           "--do",
                                           "Timer0:select 1009 1"};
  TempDir dir;
  std::string damaged = (dir / "damaged.avr").string();
  ASSERT_EQ(RunCli({"save", damaged, "--use", "PORT,Timer0"}).status, 0);
  std::string bytes = ReadBytes(damaged);
  // The leading newline makes the key match only at the start of a line.
  std::size_t at = bytes.find("\nt0=");
  ASSERT_NE(at, std::string::npos);
  // Replaces from the newline before the key up to, but not including, the next one. The search
  // starts at at + 1 because at is itself a newline. In "\nt0=ABCD\n" that is eight characters,
  // and the final newline stays.
  bytes.replace(at, bytes.find('\n', at + 1) - at, "\nt0=0102");
  WriteBytes(damaged, bytes);

  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const std::vector<Case> cases{
      {{"check", "--use", "PORT"}, 0},
      {oc0Toggle, 4},
      {{"check", "--device", "M8", "--use", "PORT,Timer2", "--do", "Timer2:click 1025"}, 3},
      {{"check", "--use", "Timer0,TWI"}, 3},
      {{"check", damaged}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    CliRun text;
    json document = BothFormats(c.args, text);
    EXPECT_EQ(text.status, c.status) << text.err;
    ASSERT_TRUE(document.is_object());
    ASSERT_EQ(document.size(), 1u);
    const json& findings = document.at("findings");
    std::vector<std::string> lines = Lines(text.out);
    // The sizes must agree before the loop uses one index for both.
    ASSERT_EQ(findings.size(), lines.size()) << text.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const json& f = findings[i];
      std::vector<std::string> fields = Split(lines[i]);
      ASSERT_EQ(fields.size(), 5u);
      EXPECT_EQ(f.size(), 5u) << f;
      EXPECT_EQ(f.at("level").get<std::string>(), fields[0]);
      EXPECT_EQ(f.at("code").get<std::string>(), fields[1]);
      EXPECT_EQ(f.at("page").get<std::string>(), fields[2]);
      // A finding about no control in particular has control 0 in the line, null here.
      EXPECT_EQ(f.at("control").is_null() ? "0" : std::to_string(f.at("control").get<int>()),
                fields[3]);
      // The comparison above would also accept 7.0, which get converts to 7. This one requires a
      // real JSON integer.
      EXPECT_TRUE(fields[3] == "0" || f.at("control").is_number_integer());
      EXPECT_EQ(f.at("message").get<std::string>(), fields[4]);
    }
  }
}

// Each kind's value has its own JSON type; bytes that are no UTF-8 become U+FFFD, so
// the document stays valid JSON whatever a control holds.
TEST(JsonFormatTest, ValuesAreTypedAndTextStaysValidUtf8) {
  RecordingPrompter prompter;
  Dialog page(prompter);
  // Selections count from 0, so 1 picks "b", which is also the text expected below.
  page.AddList(1, {"a", "b"}).selection = 1;
  page.AddCheck(2, "box").checked = true;
  // The radio group alone turns a check into kind "radio".
  page.AddCheck(3, "radio", /*radioGroup=*/1);
  // The position is expected as the text "7", while the value holds only the range.
  page.AddSlider(4, 0, 255).position = 7;
  // Neither byte can occur in UTF-8. Each is replaced on its own, so two U+FFFD follow the "1".
  page.AddLabel(5, "1\xff\xfe");
  page.AddEdit(6).enabled = false;
  std::ostringstream out;
  cli::PrintPagesJson({{"页", &page}}, out);
  json document = json::parse(out.str(), nullptr, false);
  ASSERT_FALSE(document.is_discarded()) << out.str();
  EXPECT_EQ(document, json::parse(R"({"pages": [{"title": "页", "controls": [
      {"id": 1, "kind": "list", "text": "b", "value": 1, "enabled": true},
      {"id": 2, "kind": "check", "text": "box", "value": true, "enabled": true},
      {"id": 3, "kind": "radio", "text": "radio", "value": false, "enabled": true},
      {"id": 4, "kind": "slider", "text": "7", "value": {"minimum": 0, "maximum": 255},
       "enabled": true},
      {"id": 5, "kind": "label", "text": "1\ufffd\ufffd", "value": null, "enabled": true},
      {"id": 6, "kind": "edit", "text": "", "value": null, "enabled": false}]}]})"));
}

TEST(JsonFormatTest, FormatIsAnOptionOfShowAndCheckOnly) {
  // The first three have a value that is no format; the last two give a valid value to commands
  // without the option. The error must name the option in both situations.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"show", "--format", "xml"},
        std::vector<std::string>{"check", "--format", ""},
        std::vector<std::string>{"check", "--format", "1"},
        std::vector<std::string>{"generate", "--use", "PORT", "--format", "json"},
        std::vector<std::string>{"save", "x.avr", "--format", "json"}}) {
    CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
    EXPECT_NE(run.err.find("--format"), std::string::npos) << run.err;
  }
  // Case is ignored, as for the other named values.
  EXPECT_EQ(RunCli({"check", "--use", "PORT", "--format", "JSON"}).out,
            "{\n  \"findings\": []\n}\n");
}

}  // namespace
}  // namespace megainit::test
