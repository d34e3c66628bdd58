// Random user actions on a page, for the tests that drive the program as a new user
// would: a pick in a list, a click, typing (at once or key by key) and dragging, always
// on an enabled control, never on a read-only edit.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/Dialog.h"

namespace megainit::test {

using Rng = std::mt19937_64;

// A text a user would type into a page's edit; nullopt: any number.
using TypedText = std::function<std::optional<std::string>(const Dialog& page, int edit, Rng&)>;

// What a user types into a number edit: mostly plausible numbers across many decades,
// sometimes 0, a bare integer, or text that is not a number at all.
std::string RandomNumberText(Rng& rng);

// What a user does to one control, kept so that it can be done again on another window.
struct UserAction {
  enum class Kind { kNone, kSelect, kClick, kType, kSlide };
  Kind kind = Kind::kNone;
  int id = 0;
  int number = 0;                  // select: the item; slide: the position
  std::vector<std::string> texts;  // type: the edit's text after each key (one: all at once)
};

// One user action on an enabled control of the page, chosen at random; the lists, which
// set a page up, more often than the rest. When keyByKey is set, typed text sometimes
// arrives one character at a time, as from a keyboard.
UserAction PickUserAction(const Dialog& page, Rng& rng, const TypedText& typed = nullptr,
                          bool keyByKey = false);
void ApplyUserAction(Dialog& page, const UserAction& action);
// Both at once.
void RandomUserAction(Dialog& page, Rng& rng, const TypedText& typed = nullptr,
                      bool keyByKey = false);

}  // namespace megainit::test
