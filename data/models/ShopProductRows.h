#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// How the shop products read their rows of the shop book.
namespace ShopProductRows {

template <class Row>
const Row& RequireRow(const Row* row, const char* sheet, int32_t id) {
    if (!row) throw std::out_of_range(std::string(sheet) + " has no row " + std::to_string(id));
    return *row;
}

template <class Data, class Row>
void FillProduct(Data& data, const Row& row) {
    data.ProductId = row.ProductId;
    data.ProductType = row.ProductType;
    data.ItemValue = row.ItemValue;
    data.DollarSign = row.DollarSign;
    data.Price = row.Price;
}

}  // namespace ShopProductRows
