/*
 * Shows one trigger list per external interrupt and, beside it, the C statement that makes the
 * chosen setting by hand. The lists hold the state: GetSettings reads their selections and
 * SetSettings writes them. The table kRows ties each list to its box and its statements, and
 * ShowStatement refreshes a box from it after a selection, a load or a device change.
 */
#include "peripherals/extint/ExtIntPage.h"

#include <array>
#include <vector>

#include "core/LanguageTables.h"
#include "peripherals/extint/ExtIntCode.h"
#include "peripherals/extint/ExtIntEnglish.h"

namespace megainit {
namespace {

constexpr Translator<kExtIntEnglish> Tr;

std::vector<std::string> LevelItems() {
  return TextList({Tr("不使用中断"), Tr("低电平时触发中断"), Tr("电平变化时触发中断"),
                   Tr("下降沿触发中断"), Tr("上升沿触发中断")});
}
// INT2 has only the two edges, so falling is item 1 and rising item 2 here, against 3 and 4 in
// LevelItems.
std::vector<std::string> EdgeItems() {
  return TextList({Tr("不使用中断"), Tr("下降沿触发中断"), Tr("上升沿触发中断")});
}

// Each list with its statement box and the box's text per item.
struct Row {
  int list;
  int box;
  std::vector<std::string> statements;
};

// A statement's position is the list item it belongs to, so a row needs as many statements as its
// list has items: five, five and three. The masks clear only the two trigger bits of that
// interrupt, 0xfc for INT0 and 0xf3 for INT1, before the new value is ORed in. Item 4 of INT1
// gives 0x0c, the same as (4 - 1) * 4 in ComputeExtIntRegisters.
const std::array<Row, 3> kRows{{
    {ExtIntPage::kInt0List,
     ExtIntPage::kInt0Box,
     {"GICR&=~BIT(INT0);", "MCUCR=(MCUCR & 0xfc);", "MCUCR=(MCUCR & 0xfc)|0x01;",
      "MCUCR=(MCUCR & 0xfc)|0x02;", "MCUCR=(MCUCR & 0xfc)|0x03;"}},
    {ExtIntPage::kInt1List,
     ExtIntPage::kInt1Box,
     {"GICR&=~BIT(INT1);", "MCUCR=(MCUCR & 0xf3);", "MCUCR=(MCUCR & 0xf3)|0x04;",
      "MCUCR=(MCUCR & 0xf3)|0x08;", "MCUCR=(MCUCR & 0xf3)|0x0c;"}},
    {ExtIntPage::kInt2List,
     ExtIntPage::kInt2Box,
     {"GICR&=~BIT(INT2);", "MCUCSR&=~BIT(ISC2);", "MCUCSR|=BIT(ISC2);"}},
}};

// This needs consecutive list ids and rows in the same order: 1002 - 1001 = 1 finds the INT1 row.
const Row& RowOf(int list) {
  return kRows[static_cast<std::size_t>(list - ExtIntPage::kInt0List)];
}

}  // namespace

ExtIntPage::ExtIntPage(Prompter& prompter) : RecordPage(prompter) {
  ReserveControls(6);  // the controls below, stored without a move
  AddList(kInt0List, LevelItems());
  AddList(kInt1List, LevelItems());
  AddList(kInt2List, EdgeItems());
  for (const Row& row : kRows) AddEdit(row.box, /*readOnly=*/true);
  for (const Row& row : kRows) OnSelect(row.list, [this, id = row.list] { ShowStatement(id); });
}

void ExtIntPage::Create() {
  for (const Row& row : kRows) Select(row.list, 0);
  for (const Row& row : kRows) ShowStatement(row.list);
}

// A list without a selection shows an empty box.
void ExtIntPage::ShowStatement(int list) {
  const Row& row = RowOf(list);
  int item = Selection(list);
  SetText(row.box, item < 0 ? std::string() : row.statements[static_cast<std::size_t>(item)]);
}

ExtIntSettings ExtIntPage::GetSettings() {
  return {Selection(kInt0List), Selection(kInt1List), Selection(kInt2List)};
}

void ExtIntPage::SetSettings(const ExtIntSettings& settings) {
  Select(kInt0List, settings.int0);
  Select(kInt1List, settings.int1);
  Select(kInt2List, settings.int2);
  for (const Row& row : kRows) ShowStatement(row.list);
}

// The ATmega8 has no INT2.
void ExtIntPage::OnDeviceChanged(const Device& device) {
  if (!device.hasInt2) {
    // The selection goes back to "no interrupt" before the list is disabled, so GetSettings
    // reports 0 for INT2 and the box shows the matching statement.
    Select(kInt2List, 0);
    ShowStatement(kInt2List);
  }
  Enable(kInt2List, device.hasInt2);
}

CodeFragment ExtIntPage::GenerateCode(const Device& device) {
  return GenerateExtIntCode(GetSettings(), device);
}

}  // namespace megainit
