// The contract between the main window and every page of the tab control.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/CodeFragment.h"
#include "core/Device.h"
#include "core/Dialog.h"
#include "core/Record.h"

namespace megainit {

class Page : public Dialog {
 public:
  using Dialog::Dialog;

  // The page window is created: initial selections, texts and first computations.
  virtual void Create() {}
  virtual void OnCrystalChanged(double /*mhz*/) {}
  virtual void OnDeviceChanged(const Device& /*device*/) {}

  // The page's settings record in file form (its key is in the page table).
  virtual std::size_t SettingsSize() const { return 0; }
  virtual Bytes SettingsRecord() { return {}; }  // reads the controls first
  virtual void ApplySettingsRecord(std::span<const std::uint8_t> /*record*/) {}
  // Before the record is saved: the user's typing counts as finished, so every edit shows
  // what the record holds and the page what a load of that record shows.
  virtual void CommitTyping() {}

  // The page's source fragment, from its current record.
  virtual CodeFragment GenerateCode(const Device& /*device*/) { return {}; }
  // Whether init_devices calls the page's init function when the page is in use.
  virtual bool WantsCallLine() { return true; }
};

// A page whose record is a Settings type with Pack()/Unpack()/kSize. Base is Page or a
// class derived from it that several pages share.
template <class Settings, class Base = Page>
class RecordPage : public Base {
 public:
  using Base::Base;

  virtual Settings GetSettings() = 0;
  virtual void SetSettings(const Settings& settings) = 0;

  std::size_t SettingsSize() const override { return Settings::kSize; }
  Bytes SettingsRecord() override { return GetSettings().Pack(); }
  void ApplySettingsRecord(std::span<const std::uint8_t> record) override {
    if (record.size() == Settings::kSize) SetSettings(Settings::Unpack(record));
  }
};

}  // namespace megainit
