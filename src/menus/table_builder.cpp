/*
 * Collects rows and tracks the widest cell of each column as they arrive, so no text is built
 * until it is asked for. The first row formatted freezes the widths, and all rows, whenever added,
 * are then laid out by that frozen copy.
 */
#include "menus/table_builder.h"

#include <stdexcept>

namespace talvorek {

size_t TableBuilder::TextLength(const std::string& utf8) {
  size_t units = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte adds nothing
    units += c >= 0xF0 ? 2 : 1;        // beyond the basic plane: a pair of units
  }
  return units;
}

TableBuilder::TextRow::TextRow(const TableBuilder* owner) : _owner(owner) {
  if (owner == nullptr) throw std::invalid_argument("Owner");
}

// With widths 4 and 2, a row holding just "ab" gets two spaces after it, and its absent second
// cell becomes two spaces; both are followed by the separator.
void TableBuilder::TextRow::Output(std::string& sb) const {
  const auto& widths = _owner->FormatString();
  for (size_t i = 0; i < widths.size(); ++i) {
    const std::string cell = i < Cells.size() ? Cells[i] : std::string();
    sb += cell;
    const size_t length = TextLength(cell);
    if (length < widths[i]) sb.append(widths[i] - length, ' ');
    sb += _owner->_separator;
  }
  sb += "\r\n";
}

std::string TableBuilder::TextRow::Output() const {
  std::string sb;
  Output(sb);
  return sb;
}

// The returned reference survives later calls: when the vector grows, only the pointers to the
// rows move.
ITextRow& TableBuilder::AddRow(const std::vector<std::string>& cols) {
  auto row = std::make_unique<TextRow>(this);
  for (const std::string& text : cols) {
    row->Cells.push_back(text);
    const size_t n = row->Cells.size();
    const size_t length = TextLength(text);
    if (colLength.size() < n)
      colLength.push_back(length);
    else if (colLength[n - 1] < length)
      colLength[n - 1] = length;
  }
  rows.push_back(std::move(row));
  return *rows.back();
}

const std::vector<size_t>& TableBuilder::FormatString() const {
  if (!_fmtString) _fmtString = colLength;
  return *_fmtString;
}

std::string TableBuilder::Output() const {
  std::string sb;
  for (const auto& row : rows) row->Output(sb);
  return sb;
}

}  // namespace talvorek
