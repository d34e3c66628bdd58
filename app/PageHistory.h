// What the pages not built yet have missed since start-up: the crystal and device
// changes, and the saves that committed their typing and read their records. Told to a
// page in order as it is built, they make it the page it would have been had it been
// built at start-up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/PageTable.h"
#include "core/Page.h"
#include "core/Record.h"

namespace megainit {

class PageHistory {
 public:
  // Past this many events every page is built instead.
  static constexpr std::size_t kLimit = 64;

  void AddCrystal(double mhz) { events_.push_back(Event{Kind::kCrystal, mhz, nullptr, {}}); }
  void AddDevice(const Device& device) { events_.push_back(Event{Kind::kDevice, 0, &device, {}}); }
  void AddSave(PageId page) { events_.push_back(Event{Kind::kSave, 0, nullptr, page}); }
  std::size_t size() const { return events_.size(); }
  void clear() { events_.clear(); }

  // Tells a page just built and created what it missed.
  void Replay(PageId id, Page& page) const;

  // The record a page not built yet would save now (its typing committed first), as a
  // page built aside and told the history finds it, remembered for the next window with
  // the same history; nullopt when that page said something to the user (then only the
  // page itself can say it).
  std::optional<Bytes> SavedRecord(PageId id) const;

 private:
  enum class Kind { kCrystal, kDevice, kSave };
  struct Event {
    Kind kind;
    double mhz;
    const Device* device;
    PageId page;
  };
  std::string Key(PageId id) const;

  std::vector<Event> events_;
};

}  // namespace megainit
