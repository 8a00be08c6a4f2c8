#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The shop receipts the store has delivered and the lobby server has not yet accepted, kept in
// the preferences so that they survive a restart. The one waiting is kept in the shop's four
// records ("IAPReceipt", "IAPSignature", "IAPProductIndex", "IAPProductType"); one delivered
// while another still waits goes to a list beside them rather than over it, which would lose a
// paid purchase. The list is also where earlier versions kept every receipt. Main thread only.
class PendingPurchases {
public:
    struct Entry {
        std::string Receipt;
        std::string Signature;
        int32_t ProductIndex = 0;
        int32_t ProductType = 0;
        std::string TransactionID;  // the store's; kept only in the list
    };

    // The four records' receipt first, then the list in the order the store delivered.
    static std::vector<Entry> All();
    static bool Empty() { return All().empty(); }
    // Adds a receipt unless one of the same transaction (or the same receipt text) is kept
    // already; false only when the preferences could not store it.
    static bool Add(const Entry& entry);
    static bool Contains(const std::string& transactionID);
    // Forgets the entry with this receipt text, wherever it is kept.
    static void Remove(const std::string& receipt);

    static constexpr const char* kListKey = "IAPReceiptList";

private:
    static std::vector<Entry> List();
    static bool Store(const std::vector<Entry>& list);
};
