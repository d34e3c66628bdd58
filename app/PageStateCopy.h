// A page's own members, apart from its controls, kept aside and put back: with the
// controls the undo history keeps itself, the whole state of the page.
#pragma once

#include <memory>

#include "app/PageTable.h"
#include "core/Page.h"

namespace megainit {

// An object of the page's class holding the live page's members and no controls; quiet
// is its prompter (it never acts).
std::unique_ptr<const Page> KeepPageMembers(PageId id, const Page& live, Prompter& quiet);
// Gives the live page the members kept; its controls stay as they are.
void RestorePageMembers(PageId id, Page& live, const Page& kept);

}  // namespace megainit
