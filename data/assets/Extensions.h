#pragma once

// Reading one result off a transfer that may not exist (none started yet, or already released).
class Extensions {
public:
    // The accessor's result for the transfer, or T's default (null, empty, 0) when there is none.
    template <class T, class Transfer, class Accessor>
    static T GetAssetOrDefault(const Transfer& transfer, Accessor&& accessor) {
        if (!transfer) return T{};
        return accessor(*transfer);
    }
};
