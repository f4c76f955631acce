#include "core/Cell.h"

#include <cassert>

void CellTable::resize(int rows, int cols)
{
    rows_ = rows;
    cols_ = cols;
    // Default-constructing is far cheaper than copying an empty cell 24 000 times,
    // and every load builds a fresh draw table.
    cells_.clear();
    cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
}

void CellTable::clear()
{
    std::fill(cells_.begin(), cells_.end(), Cell());
}

std::size_t CellTable::index(int r, int c) const
{
    assert(r >= 0 && r < rows_ && c >= 0 && c < cols_);
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c);
}

void IntTable::resize(int rows, int cols)
{
    rows_ = rows;
    cols_ = cols;
    cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0);
}

void IntTable::clear()
{
    std::fill(cells_.begin(), cells_.end(), qint16(0));
}

std::size_t IntTable::index(int r, int c) const
{
    assert(r >= 0 && r < rows_ && c >= 0 && c < cols_);
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c);
}
