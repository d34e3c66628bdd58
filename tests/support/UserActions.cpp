#include "support/UserActions.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

namespace megainit::test {

std::string RandomNumberText(Rng& rng) {
  static const char* kOdd[] = {"", "abc", "12.", "-3", " 5 ", "1e3", "0.0", "-0.5", "1,5"};
  switch (rng() % 20) {
    case 0:
      return "0";
    case 1:
      return kOdd[rng() % std::size(kOdd)];
    case 2:
    case 3:
      return std::to_string(1 + rng() % 20);
    default: {
      double exponent = -1 + 7 * std::uniform_real_distribution<double>(0, 1)(rng);
      char text[32];
      std::snprintf(text, sizeof text, "%.*f", static_cast<int>(rng() % 4),
                    std::pow(10.0, exponent));
      return text;
    }
  }
}

void RandomUserAction(Dialog& page, Rng& rng, const TypedText& typed, bool keyByKey) {
  std::vector<int> usable;
  for (const Control& c : page.Controls()) {
    if (!c.enabled) continue;
    int weight = 0;
    if (c.kind == ControlKind::ListBox && !c.items.empty()) weight = 3;
    if (c.kind == ControlKind::ListBox && c.editable) weight = 3;
    if (c.kind == ControlKind::Edit && !c.readOnly) weight = 2;
    if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::Slider) weight = 1;
    usable.insert(usable.end(), weight, c.id);
  }
  if (usable.empty()) return;
  int target = usable[rng() % usable.size()];
  const Control& c = page.Get(target);
  switch (c.kind) {
    case ControlKind::ListBox:
      // A combo box is typed into as often as picked from.
      if (c.editable && (c.items.empty() || rng() % 2 == 0)) {
        std::optional<std::string> text = typed ? typed(page, target, rng) : std::nullopt;
        page.UserType(target, text ? *text : RandomNumberText(rng));
      } else {
        page.UserSelect(target, static_cast<int>(rng() % c.items.size()));
      }
      break;
    case ControlKind::CheckBox:
      page.UserClick(target);
      break;
    case ControlKind::Slider: {
      // The ends of the range are where figures break first.
      int span = c.maximum - c.minimum + 1;
      int position = span <= 0 || rng() % 5 == 0
                         ? (rng() % 2 ? c.minimum : c.maximum)
                         : c.minimum + static_cast<int>(rng() % static_cast<unsigned>(span));
      page.UserSlide(target, position);
      break;
    }
    case ControlKind::Edit: {
      std::optional<std::string> text = typed ? typed(page, target, rng) : std::nullopt;
      std::string whole = text ? *text : RandomNumberText(rng);
      if (keyByKey && rng() % 3 == 0) {
        // Select all, then one key at a time.
        for (std::size_t n = 1; n <= whole.size(); ++n) page.UserType(target, whole.substr(0, n));
        if (whole.empty()) page.UserType(target, "");
      } else {
        page.UserType(target, whole);
      }
      break;
    }
    case ControlKind::Label:
      break;
  }
}

}  // namespace megainit::test
