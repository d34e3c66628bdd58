/*
 * Turns draws from a seeded generator into one user action on a page and carries it out.
 * PickUserAction reads the page's controls and describes the action without changing the page;
 * ApplyUserAction performs the description through the page's User calls. Number texts, control
 * choice and the caller's typed callback share one generator, so adding or dropping a draw shifts
 * what a given seed does from there on.
 */
#include "support/UserActions.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

namespace megainit::test {

std::string RandomNumberText(Rng& rng) {
  static const char* kOdd[] = {"", "abc", "12.", "-3", " 5 ", "1e3", "0.0", "-0.5", "1,5"};
  // Of 20 equally likely draws, one gives "0", one an odd text, two a whole number from 1 to 20,
  // and sixteen fall through to the wide range.
  switch (rng() % 20) {
    case 0:
      return "0";
    case 1:
      return kOdd[rng() % std::size(kOdd)];
    case 2:
    case 3:
      return std::to_string(1 + rng() % 20);
    default: {
      // The exponent runs from -1 to 6, so sizes from 0.1 to 1000000 are equally likely per
      // decade. With no decimals 0.1 prints as "0"; the longest text, "1000000.000", fits the
      // buffer.
      double exponent = -1 + 7 * std::uniform_real_distribution<double>(0, 1)(rng);
      char text[32];
      std::snprintf(text, sizeof text, "%.*f", static_cast<int>(rng() % 4),
                    std::pow(10.0, exponent));
      return text;
    }
  }
}

UserAction PickUserAction(const Dialog& page, Rng& rng, const TypedText& typed, bool keyByKey) {
  // Holds an id once per unit of weight: with one filled list and one check box, the list is
  // picked 3 times in 4.
  std::vector<int> usable;
  for (const Control& c : page.Controls()) {
    if (!c.enabled) continue;
    int weight = 0;
    // A list that is empty and not editable keeps weight 0, so the modulo by items.size() further
    // down never divides by zero.
    if (c.kind == ControlKind::ListBox && !c.items.empty()) weight = 3;
    if (c.kind == ControlKind::ListBox && c.editable) weight = 3;
    if (c.kind == ControlKind::Edit && !c.readOnly) weight = 2;
    if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::Slider) weight = 1;
    usable.insert(usable.end(), weight, c.id);
  }
  UserAction action;
  if (usable.empty()) return action;
  action.id = usable[rng() % usable.size()];
  const Control& c = page.Get(action.id);
  switch (c.kind) {
    case ControlKind::ListBox:
      // A combo box is typed into as often as picked from.
      if (c.editable && (c.items.empty() || rng() % 2 == 0)) {
        std::optional<std::string> text = typed ? typed(page, action.id, rng) : std::nullopt;
        action.kind = UserAction::Kind::kType;
        action.texts = {text ? *text : RandomNumberText(rng)};
      } else {
        action.kind = UserAction::Kind::kSelect;
        action.number = static_cast<int>(rng() % c.items.size());
      }
      break;
    case ControlKind::CheckBox:
      action.kind = UserAction::Kind::kClick;
      break;
    case ControlKind::Slider: {
      // The ends of the range are where figures break first.
      int span = c.maximum - c.minimum + 1;
      action.kind = UserAction::Kind::kSlide;
      // The span test comes first because a span of 0 would be a division by zero in the last
      // branch. For 0 to 9 the span is 10 and the draw gives 0 to 9.
      action.number = span <= 0 || rng() % 5 == 0
                          ? (rng() % 2 ? c.minimum : c.maximum)
                          : c.minimum + static_cast<int>(rng() % static_cast<unsigned>(span));
      break;
    }
    case ControlKind::Edit: {
      std::optional<std::string> text = typed ? typed(page, action.id, rng) : std::nullopt;
      std::string whole = text ? *text : RandomNumberText(rng);
      action.kind = UserAction::Kind::kType;
      // "12." becomes "1", "12", "12.", each entry being the full text so far.
      if (keyByKey && rng() % 3 == 0) {
        // Select all, then one key at a time.
        for (std::size_t n = 1; n <= whole.size(); ++n) action.texts.push_back(whole.substr(0, n));
        // The loop adds nothing for an empty text; without this entry the edit would not be
        // cleared.
        if (whole.empty()) action.texts.push_back("");
      } else {
        action.texts = {whole};
      }
      break;
    }
    case ControlKind::Label:
      break;
  }
  return action;
}

void ApplyUserAction(Dialog& page, const UserAction& action) {
  switch (action.kind) {
    case UserAction::Kind::kSelect:
      page.UserSelect(action.id, action.number);
      break;
    case UserAction::Kind::kClick:
      page.UserClick(action.id);
      break;
    case UserAction::Kind::kType:
      for (const std::string& text : action.texts) page.UserType(action.id, text);
      break;
    case UserAction::Kind::kSlide:
      page.UserSlide(action.id, action.number);
      break;
    case UserAction::Kind::kNone:
      break;
  }
}

void RandomUserAction(Dialog& page, Rng& rng, const TypedText& typed, bool keyByKey) {
  ApplyUserAction(page, PickUserAction(page, rng, typed, keyByKey));
}

}  // namespace megainit::test
