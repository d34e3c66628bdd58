/*
 * Runs the SPI page, where each setting has a read-only box with the C statement that makes it and
 * a label shows the resulting clock. The settings live in state_: the list and radio handlers
 * store their own field, while ReadChecks copies the three check boxes. The statement and clock
 * texts are drawn from state_, so it must be brought up to date before a Show method runs. Create,
 * SetSettings and the user's clicks go through the same handlers, which keeps the boxes and the
 * record in step.
 */
#include "peripherals/spi/SpiPage.h"

#include <array>

#include "core/CrystalHz.h"
#include "peripherals/spi/SpiClock.h"
#include "peripherals/spi/SpiCode.h"
#include "peripherals/spi/SpiEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kSpiEnglish> Tr;

// Different group numbers keep the two radio pairs apart, so that the bit order and the role are
// chosen independently.
constexpr int kBitOrderGroup = 1;
constexpr int kRoleGroup = 2;

// The index is CPOL * 2 + CPHA, and the value ORed in is the index times 4, as in
// ComputeSpiRegisters: item 2 gives 0x08. The mask 0xf3 clears the two old mode bits first. The
// items of kModeList must stay in this order.
const std::array<const char*, 4> kModeStatements{
    "CPOL=0,CPHA=0 <---> SPCR=(SPCR & 0xf3);", "CPOL=0,CPHA=1 <---> SPCR=(SPCR & 0xf3)|0x04;",
    "CPOL=1,CPHA=0 <---> SPCR=(SPCR & 0xf3)|0x08;", "CPOL=1,CPHA=1 <---> SPCR=(SPCR & 0xf3)|0x0c;"};
// The item number itself goes into the low two bits, after 0xfc has cleared them.
const std::array<const char*, 4> kPrescalerStatements{
    "SPCR=(SPCR & 0xfc);", "SPCR=(SPCR & 0xfc)|0x01;", "SPCR=(SPCR & 0xfc)|0x02;",
    "SPCR=(SPCR & 0xfc)|0x03;"};

// The statement of a list item; nullptr outside the list.
const char* ItemStatement(const std::array<const char*, 4>& statements, int index) {
  return index >= 0 && index < 4 ? statements[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

SpiPage::SpiPage(Prompter& prompter) : RecordPage(prompter) {
  ReserveControls(18);  // the controls below, stored without a move
  AddCheck(kInterruptCheck, Tr("SPIE(允许传输完数据后产生中断)"));
  AddEdit(kInterruptBox, /*readOnly=*/true);
  AddCheck(kEnableCheck, Tr("SPE(SPI使能,允许SPI工作)"));
  AddEdit(kEnableBox, /*readOnly=*/true);
  AddCheck(kHighFirstRadio, Tr("先发数据高位"), kBitOrderGroup);
  AddCheck(kLowFirstRadio, Tr("先发数据低位"), kBitOrderGroup);
  AddEdit(kBitOrderBox, /*readOnly=*/true);
  AddCheck(kSlaveRadio, Tr("从机模式"), kRoleGroup);
  AddCheck(kMasterRadio, Tr("主机模式"), kRoleGroup);
  AddEdit(kRoleBox, /*readOnly=*/true);
  AddList(kModeList, {Tr("↑输入,↓输出,空闲SCK=0"), Tr("↑输出,↓输入,空闲SCK=0"),
                      Tr("↑输出,↓输入,空闲SCK=1"), Tr("↑输入,↓输出,空闲SCK=1")});
  AddEdit(kModeBox, /*readOnly=*/true);
  AddList(kPrescalerList, {"4", "16", "64", "128"});
  AddEdit(kPrescalerBox, /*readOnly=*/true);
  AddCheck(kDoubleSpeedCheck, Tr("SPI2X(SPI时钟加倍)"));
  AddEdit(kDoubleSpeedBox, /*readOnly=*/true);
  AddLabel(kClockLine, Tr("SPI时钟频率"));
  AddEdit(kPollingBox, /*readOnly=*/true);

  OnSelect(kPrescalerList, [this] { OnPrescalerChanged(); });
  OnSelect(kModeList, [this] { OnModeChanged(); });
  OnClick(kInterruptCheck, [this] {
    // ShowInterruptStatement looks at state_ and not at the check box, so the box has to be read
    // first.
    ReadChecks();
    ShowInterruptStatement();
  });
  OnClick(kEnableCheck, [this] {
    ReadChecks();
    ShowEnableStatement();
  });
  OnClick(kDoubleSpeedCheck, [this] { OnDoubleSpeedClicked(); });
  OnClick(kHighFirstRadio, [this] { OnBitOrderClicked(0); });
  OnClick(kLowFirstRadio, [this] { OnBitOrderClicked(1); });
  OnClick(kSlaveRadio, [this] { OnRoleClicked(0); });
  OnClick(kMasterRadio, [this] { OnRoleClicked(1); });
}

// Puts the page in its starting state: slave, high bit first, and item 0 in both lists. Each
// handler is then called directly, so that state_ and the statement boxes are filled before the
// user touches anything.
void SpiPage::Create() {
  Select(kPrescalerList, 0);
  Select(kModeList, 0);
  SetCheck(kHighFirstRadio, true);
  SetCheck(kSlaveRadio, true);
  OnPrescalerChanged();
  OnModeChanged();
  ShowInterruptStatement();
  ShowEnableStatement();
  OnDoubleSpeedClicked();
  OnRoleClicked(0);
  OnBitOrderClicked(0);
  SetText(kPollingBox, "while(!(SPSR & BIT(SPIF)));");
}

// Only the three independent flags are read here. The radio pairs are left out because their
// handlers store bitOrder and role themselves.
void SpiPage::ReadChecks() {
  state_.interruptEnable = IsChecked(kInterruptCheck) ? 1 : 0;
  state_.spiEnable = IsChecked(kEnableCheck) ? 1 : 0;
  state_.doubleSpeed = IsChecked(kDoubleSpeedCheck) ? 1 : 0;
}

// A prescaler list without a selection shows no statement and divides by 4.
void SpiPage::OnPrescalerChanged() {
  ReadChecks();
  state_.prescaler = Selection(kPrescalerList);
  const char* statement = ItemStatement(kPrescalerStatements, state_.prescaler);
  SetText(kPrescalerBox, statement != nullptr ? statement : "");
  // The clock depends on the crystal, the doubling and the prescaler, so a change to one of the
  // three must lead here.
  ShowLabel(kClockLine, [this] {
    return SpiClockText(SpiClockHz(crystalHz_, state_.doubleSpeed != 0, state_.prescaler));
  });
}

void SpiPage::OnModeChanged() {
  state_.mode = Selection(kModeList);
  const char* statement = ItemStatement(kModeStatements, state_.mode);
  // Without a valid mode the box asks for a choice, while the generated code falls back to mode 0.
  SetText(kModeBox, statement != nullptr ? statement : Tr("请选择..."));
}

void SpiPage::ShowInterruptStatement() {
  SetText(kInterruptBox, state_.interruptEnable != 0 ? "SPCR|=BIT(SPIE);" : "SPCR&=~BIT(SPIE);");
}

void SpiPage::ShowEnableStatement() {
  SetText(kEnableBox, state_.spiEnable != 0 ? "SPCR|=BIT(SPE);" : "SPCR&=~BIT(SPE);");
}

void SpiPage::OnDoubleSpeedClicked() {
  ReadChecks();
  SetText(kDoubleSpeedBox, state_.doubleSpeed != 0 ? "SPSR|=BIT(SPI2X);" : "SPSR&=~BIT(SPI2X);");
  // SPI2X changes the clock as well as its own statement, and the clock line is redrawn in the
  // prescaler handler.
  OnPrescalerChanged();
}

void SpiPage::OnBitOrderClicked(int bitOrder) {
  state_.bitOrder = bitOrder;
  SetText(kBitOrderBox, bitOrder != 0 ? "SPCR|=BIT(DORD);" : "SPCR&=~BIT(DORD);");
  CheckRadios();
}

void SpiPage::OnRoleClicked(int role) {
  state_.role = role;
  SetText(kRoleBox, role != 0 ? "SPCR|=BIT(MSTR);" : "SPCR&=~BIT(MSTR);");
  CheckRadios();
}

// Both pairs are set from state_, whichever was clicked, so exactly one button of each pair is
// marked even if the clicked one was already on.
void SpiPage::CheckRadios() {
  SetCheck(kHighFirstRadio, state_.bitOrder == 0);
  SetCheck(kLowFirstRadio, state_.bitOrder != 0);
  SetCheck(kSlaveRadio, state_.role == 0);
  SetCheck(kMasterRadio, state_.role != 0);
}

SpiSettings SpiPage::GetSettings() {
  // The flags are read again, while the lists and radios rely on what their handlers have stored.
  ReadChecks();
  return state_;
}

// A flag other than 0 or 1 (a hand-edited file) counts as set; the radio steps store
// it as 1. A list index outside its list leaves the list without a selection.
void SpiPage::SetSettings(const SpiSettings& settings) {
  // The radio fields come from this copy, but the check boxes and lists must also be set before
  // the handlers run. OnPrescalerChanged calls ReadChecks, which would otherwise overwrite the
  // loaded flags with the old check marks, and both list handlers store the current selection over
  // the loaded index.
  state_ = settings;
  SetCheck(kDoubleSpeedCheck, settings.doubleSpeed != 0);
  SetCheck(kEnableCheck, settings.spiEnable != 0);
  SetCheck(kInterruptCheck, settings.interruptEnable != 0);
  Select(kPrescalerList, settings.prescaler);
  Select(kModeList, settings.mode);
  OnPrescalerChanged();
  OnModeChanged();
  ShowInterruptStatement();
  ShowEnableStatement();
  OnDoubleSpeedClicked();
  // A role of 5, for example, is passed on as 1, so GetSettings returns a plain 0 or 1 afterwards.
  OnRoleClicked(settings.role != 0 ? 1 : 0);
  OnBitOrderClicked(settings.bitOrder != 0 ? 1 : 0);
}

void SpiPage::OnCrystalChanged(double mhz) {
  // The crystal is kept in whole Hz outside state_, so loading a record does not change it. The
  // clock line is redrawn at once with the new value.
  crystalHz_ = CrystalHz(mhz);
  OnPrescalerChanged();
}

CodeFragment SpiPage::GenerateCode(const Device& device) {
  return GenerateSpiCode(GetSettings(), device);
}

}  // namespace megainit
