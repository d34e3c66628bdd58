// The plain state of one dialog control. The view draws it; the page models change it.
#pragma once

#include <string>
#include <vector>

namespace megainit {

enum class ControlKind { ListBox, Edit, CheckBox, Slider, Label };

const char* ControlKindName(ControlKind kind);

struct Control {
  int id = 0;
  ControlKind kind = ControlKind::Label;
  bool enabled = true;

  // Edit and label text; a check box's caption; a combo box's edit text.
  std::string text;

  // ListBox
  std::vector<std::string> items;
  int selection = -1;  // -1: no selection
  // A combo box: the list has an edit the user can type into (its text above).
  bool editable = false;

  // Edit
  bool readOnly = false;
  bool multiline = false;

  // CheckBox; radio buttons carry a non-zero group and clear each other on a click
  bool checked = false;
  int radioGroup = 0;

  // Slider
  int minimum = 0;
  int maximum = 100;
  int position = 0;

  bool operator==(const Control&) const = default;
};

}  // namespace megainit
