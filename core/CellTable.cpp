#include "core/Cell.h"

#include <cassert>

void CellTable::resize(int rows, int cols)
{
    rows_ = rows;
    cols_ = cols;
    blocks_.clear();
    blocks_.resize(static_cast<std::size_t>((rows + RowsPerBlock - 1) / RowsPerBlock));
}

void CellTable::clear()
{
    for (std::vector<Cell>& block : blocks_)
        block = std::vector<Cell>();
}

const Cell& CellTable::emptyCell()
{
    static const Cell empty;
    return empty;
}

bool CellTable::operator==(const CellTable& other) const
{
    if (rows_ != other.rows_ || cols_ != other.cols_)
        return false;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if (!(at(r, c) == other.at(r, c)))
                return false;
    return true;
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
