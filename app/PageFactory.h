// Creates the peripheral pages of the main window. A page that is not built yet is a
// PlaceholderPage: registered with the tab control, without controls or output.
#pragma once

#include <memory>

#include "core/Page.h"

namespace megainit {

std::unique_ptr<Page> MakeAdcPage(Prompter& prompter);
std::unique_ptr<Page> MakeSpiPage(Prompter& prompter);
std::unique_ptr<Page> MakeTimer0Page(Prompter& prompter);
std::unique_ptr<Page> MakeTimer1Page(Prompter& prompter);
std::unique_ptr<Page> MakeTimer2Page(Prompter& prompter);
std::unique_ptr<Page> MakePortPage(Prompter& prompter);
std::unique_ptr<Page> MakeExtIntPage(Prompter& prompter);
std::unique_ptr<Page> MakeWatchdogPage(Prompter& prompter);
std::unique_ptr<Page> MakeComparatorPage(Prompter& prompter);
std::unique_ptr<Page> MakeUsartPage(Prompter& prompter);
std::unique_ptr<Page> MakeTwiPage(Prompter& prompter);

}  // namespace megainit
