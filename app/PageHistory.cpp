/*
 * Works out what an unbuilt page would save by building a throwaway page, replaying the recorded
 * events into it and reading its record. Finished records go into a process-wide cache under a key
 * made from the page and its history, so an equal history skips the building. The cache's mutex
 * guards each access to the map.
 */
#include "app/PageHistory.h"

#include <cstring>
#include <map>
#include <mutex>

namespace megainit {
namespace {

// Counts what a page built aside says; it answers no, and its answers are never used.
class CountingPrompter : public Prompter {
 public:
  void ShowMessage(const std::string&, const std::string&) override { ++said; }
  bool AskYesNo(const std::string&, const std::string&) override {
    ++said;
    return false;
  }
  int said = 0;
};

// Records of pages built aside, by page and history; bounded, as the histories are.
struct RecordCache {
  static constexpr std::size_t kMaxEntries = 4096;
  std::mutex mutex;
  std::map<std::string, Bytes> records;
};

RecordCache& Cache() {
  static RecordCache cache;
  return cache;
}

}  // namespace

void PageHistory::Replay(PageId id, Page& page) const {
  for (const Event& e : events_) {
    switch (e.kind) {
      case Kind::kCrystal:
        page.OnCrystalChanged(e.mhz);
        break;
      case Kind::kDevice:
        page.OnDeviceChanged(*e.device);
        break;
      case Kind::kSave:
        // Another page's save changes nothing here; this break leaves only the switch, so the loop
        // goes on.
        if (e.page != id) break;
        page.CommitTyping();
        page.SettingsRecord();
        break;
    }
  }
}

std::string PageHistory::Key(PageId id) const {
  std::string key(1, static_cast<char>(id));
  for (const Event& e : events_) {
    if (e.kind == Kind::kSave && e.page != id) continue;
    key += static_cast<char>(e.kind);
    if (e.kind == Kind::kCrystal) {
      // The raw bits keep apart two crystals that would print alike.
      char bits[sizeof e.mhz];
      std::memcpy(bits, &e.mhz, sizeof bits);
      key.append(bits, sizeof bits);
    }
    if (e.kind == Kind::kDevice) key.append(e.device->name).push_back('\0');
  }
  return key;
}

std::optional<Bytes> PageHistory::SavedRecord(PageId id) const {
  const std::string key = Key(id);
  RecordCache& cache = Cache();
  {
    std::lock_guard<std::mutex> lock(cache.mutex);
    auto found = cache.records.find(key);
    if (found != cache.records.end()) return found->second;
  }
  CountingPrompter prompter;
  std::unique_ptr<Page> page = RowOf(id).page.make(prompter);
  page->Create();
  Replay(id, *page);
  page->CommitTyping();
  Bytes record = page->SettingsRecord();
  // Nothing is stored in this case, so the next call builds the page again.
  if (prompter.said != 0) return std::nullopt;
  // The lock was free while the page was built, so another thread may have stored this key
  // meanwhile; emplace then keeps the first record.
  std::lock_guard<std::mutex> lock(cache.mutex);
  if (cache.records.size() >= RecordCache::kMaxEntries) cache.records.clear();
  cache.records.emplace(key, record);
  return record;
}

}  // namespace megainit
