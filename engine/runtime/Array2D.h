/*
 * Stores a two-dimensional grid in one vector, with both call operators going through Index for
 * the bounds check and the flat position. Iteration runs straight over the vector, row after row.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace engine {

// A rectangular array, the stand-in for C#'s T[,]: row-major, fixed size once made.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(size_t rows, size_t columns, const T& fill = T())
        : rows_(rows), columns_(columns), data_(rows * columns, fill) {}

    size_t GetLength(int dimension) const {
        if (dimension == 0) return rows_;
        if (dimension == 1) return columns_;
        throw std::out_of_range("Array2D has two dimensions");
    }
    size_t Rows() const { return rows_; }
    size_t Columns() const { return columns_; }
    size_t Length() const { return data_.size(); }

    T& operator()(size_t row, size_t column) { return data_[Index(row, column)]; }
    const T& operator()(size_t row, size_t column) const { return data_[Index(row, column)]; }

    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

    // Compares the dimensions too, so a 2 x 3 array never equals a 3 x 2 one with the same
    // elements.
    bool operator==(const Array2D&) const = default;

private:
    // Each coordinate is checked by itself: in a 2 x 3 array, (0, 3) would otherwise give 3, the
    // place of (1, 0).
    size_t Index(size_t row, size_t column) const {
        if (row >= rows_ || column >= columns_) throw std::out_of_range("Array2D index out of range");
        return row * columns_ + column;
    }

    size_t rows_ = 0;
    size_t columns_ = 0;
    std::vector<T> data_;
};

}  // namespace engine
