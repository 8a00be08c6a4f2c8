/*
 * Keeps undelivered shop receipts in two places in the preferences: one in the four single
 * records, further ones in a JSON list. Add fills the records when they are free and the list
 * otherwise, All joins both, and Remove clears a receipt from either. List and Store read and
 * write the whole JSON text, so a change to the list is always read, edit, write back.
 */
#include "lobby/social/PendingPurchases.h"

#include "data/models/CSGameConfig.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using Common::Data::CSGameConfig;

namespace {

using Json = nlohmann::ordered_json;

// A missing field takes its default, so an entry stored without, say, a transaction id still
// loads.
PendingPurchases::Entry FromJson(const Json& item) {
    PendingPurchases::Entry entry;
    entry.Receipt = item.value("Receipt", std::string());
    entry.Signature = item.value("Signature", std::string());
    entry.ProductIndex = item.value("ProductIndex", 0);
    entry.ProductType = item.value("ProductType", 0);
    entry.TransactionID = item.value("TransactionID", std::string());
    return entry;
}

}  // namespace

std::vector<PendingPurchases::Entry> PendingPurchases::List() {
    std::vector<Entry> list;
    const std::string text = engine::PlayerPrefs::GetString(kListKey);
    if (text.empty()) return list;
    // With exceptions turned off, broken text gives a discarded value, which is not an array and
    // so ends in the branch below.
    const Json stored = Json::parse(text, nullptr, false);
    if (!stored.is_array()) {
        // Left as it is: a later version may read what this one cannot.
        engine::Log::Error("PendingPurchases", "the stored receipt list is unreadable");
        return list;
    }
    for (const Json& item : stored)
        if (item.is_object()) list.push_back(FromJson(item));
    return list;
}

// Replaces the whole stored list. The result tells whether the preferences took the text; they are
// saved only then.
bool PendingPurchases::Store(const std::vector<Entry>& list) {
    Json stored = Json::array();
    for (const Entry& entry : list)
        stored.push_back({{"Receipt", entry.Receipt},
                          {"Signature", entry.Signature},
                          {"ProductIndex", entry.ProductIndex},
                          {"ProductType", entry.ProductType},
                          {"TransactionID", entry.TransactionID}});
    const bool written = engine::PlayerPrefs::SetString(kListKey, stored.dump());
    if (written) engine::PlayerPrefs::Save();
    return written;
}

std::vector<PendingPurchases::Entry> PendingPurchases::All() {
    std::vector<Entry> all;
    // The receipt decides whether the records are in use. They hold no transaction id, so that
    // field stays empty.
    if (!CSGameConfig::IAPReceiptTemp().empty())
        all.push_back({CSGameConfig::IAPReceiptTemp(),
                       CSGameConfig::IAPSignatureTemp(),
                       CSGameConfig::IAPProductIndexTemp(),
                       CSGameConfig::IAPProductTypeTemp(),
                       {}});
    for (Entry& entry : List()) all.push_back(std::move(entry));
    return all;
}

bool PendingPurchases::Contains(const std::string& transactionID) {
    // Entries may lack an id, and an empty one would match any of those.
    if (transactionID.empty()) return false;
    const std::vector<Entry> list = List();
    return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.TransactionID == transactionID; });
}

// Duplicates are looked for in both places before anything is written, and a receipt already kept
// counts as success. Example: A goes to the records and B, arriving while A waits, to the list.
// Once A is removed, C takes the free records, and All then returns C before B.
bool PendingPurchases::Add(const Entry& entry) {
    if (CSGameConfig::IAPReceiptTemp() == entry.Receipt) return true;
    std::vector<Entry> list = List();
    for (const Entry& kept : list)
        if ((!entry.TransactionID.empty() && kept.TransactionID == entry.TransactionID) ||
            kept.Receipt == entry.Receipt)
            return true;
    if (CSGameConfig::IAPReceiptTemp().empty()) {
        CSGameConfig::SetIAPReceiptTemp(entry.Receipt);
        CSGameConfig::SetIAPSignatureTemp(entry.Signature);
        CSGameConfig::SetIAPProductIndexTemp(entry.ProductIndex);
        CSGameConfig::SetIAPProductTypeTemp(entry.ProductType);
        // Read back: the setters report no failure, and a receipt not kept must stay at the store.
        const bool kept = CSGameConfig::IAPReceiptTemp() == entry.Receipt;
        if (kept) engine::PlayerPrefs::Save();
        return kept;
    }
    list.push_back(entry);
    return Store(list);
}

// Looks in both places, and rewrites the list only if an entry was dropped from it.
void PendingPurchases::Remove(const std::string& receipt) {
    if (!receipt.empty() && CSGameConfig::IAPReceiptTemp() == receipt) CSGameConfig::ClearPurchaseTemp();
    std::vector<Entry> list = List();
    const auto end = std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return e.Receipt == receipt; });
    if (end == list.end()) return;
    list.erase(end, list.end());
    Store(list);
}
