// Checks over every control of a page, for the timer page tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/Dialog.h"

namespace megainit::test {

// Two pages show the same: texts, ticks, selections, enabled states, slider positions.
inline void ExpectSameControls(const Dialog& actual, const Dialog& expected) {
  for (const Control& c : expected.Controls()) {
    const Control& a = actual.Get(c.id);
    EXPECT_EQ(a.text, c.text) << c.id;
    EXPECT_EQ(a.checked, c.checked) << c.id;
    EXPECT_EQ(a.selection, c.selection) << c.id;
    EXPECT_EQ(a.enabled, c.enabled) << c.id;
    EXPECT_EQ(a.position, c.position) << c.id;
  }
}

// No control shows a figure that is not a number.
inline void ExpectNoBadFigures(const Dialog& page) {
  for (const Control& c : page.Controls()) {
    EXPECT_EQ(c.text.find("inf"), std::string::npos) << c.id << ": " << c.text;
    EXPECT_EQ(c.text.find("nan"), std::string::npos) << c.id << ": " << c.text;
  }
}

}  // namespace megainit::test
