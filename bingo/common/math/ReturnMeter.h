#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace BingoMath {

// The return to player of played rounds: the ratio of the summed wins to the summed stakes, with
// the 95 % confidence interval of that ratio (delta method: Var(w - r c) / (n E[c]^2)).
class ReturnMeter {
public:
    void Add(double win, double stake) {
        w_ += win;
        c_ += stake;
        ww_ += win * win;
        cc_ += stake * stake;
        wc_ += win * stake;
        ++rounds_;
    }
    int64_t Rounds() const { return rounds_; }
    double Ratio() const { return c_ > 0 ? w_ / c_ : 0; }
    // Half the width of the 95 % interval of Ratio().
    double HalfWidth95() const {
        if (rounds_ < 2 || c_ <= 0) return 0;
        const double n = static_cast<double>(rounds_);
        const double r = Ratio();
        const double meanC = c_ / n;
        const double residual =
            std::max(0.0, ww_ / n - 2 * r * wc_ / n + r * r * cc_ / n - std::pow(w_ / n - r * meanC, 2));
        return 1.96 * std::sqrt(residual / n) / meanC;
    }

private:
    double w_ = 0, c_ = 0, ww_ = 0, cc_ = 0, wc_ = 0;
    int64_t rounds_ = 0;
};

}  // namespace BingoMath
