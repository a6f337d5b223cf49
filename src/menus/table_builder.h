#pragma once
// Rows of cells laid out as a plain-text table: each column as wide as its longest cell, cells
// padded to the left, a separator after every column, and each line ended by CR LF.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace talvorek {

class ITextRow {
 public:
  virtual ~ITextRow() = default;
  virtual std::string Output() const = 0;
  virtual void Output(std::string& sb) const = 0;
  std::any Tag;  // whatever the caller attaches
};

class TableBuilder {
 public:
  class TextRow : public ITextRow {
   public:
    // A row belongs to one table; without one it is refused.
    explicit TextRow(const TableBuilder* owner);
    std::vector<std::string> Cells;
    std::string Output() const override;
    void Output(std::string& sb) const override;

   private:
    const TableBuilder* _owner;
  };

  TableBuilder() = default;
  explicit TableBuilder(std::string separator) : _separator(std::move(separator)) {}

  const std::string& Separator() const { return _separator; }
  // Adds a row of cells, already in their text form.
  ITextRow& AddRow(const std::vector<std::string>& cols);
  std::string Output() const;

  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
  // The width of each column in UTF-16 units, as a text of the table counts its letters.
  const std::vector<size_t>& ColumnWidths() const { return colLength; }

  // The length of a UTF-8 text in UTF-16 units.
  static size_t TextLength(const std::string& utf8);

 private:
  // The column widths frozen at the first formatting: later, longer cells overflow their
  // column, and cells beyond the columns known then are left out.
  const std::vector<size_t>& FormatString() const;

  std::string _separator = "  ";
  std::vector<std::unique_ptr<TextRow>> rows;
  std::vector<size_t> colLength;
  mutable std::optional<std::vector<size_t>> _fmtString;
};

}  // namespace talvorek
