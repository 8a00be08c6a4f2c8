/*
 * Times number formatting and decimal division, one operation per iteration. DoNotOptimize keeps
 * the compiler from dropping results that nothing else uses.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime/Decimal.h"
#include "engine/runtime/NetFormat.h"

using namespace engine;

namespace {

// A credit meter's text: grouped whole number.
void IntegerN0(benchmark::State& state) {
    int64_t value = 1234567890;
    for (auto _ : state) benchmark::DoNotOptimize(NetFormat::ToString(value++, "N0"));
}
BENCHMARK(IntegerN0);

void DoubleN2(benchmark::State& state) {
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NetFormat::ToString(value, "N2"));
        value += 0.01;
    }
}
BENCHMARK(DoubleN2);

// Repeated steps of 0.1 gather binary rounding error, so the values soon need many digits: the
// third is 0.30000000000000004.
void DoubleShortest(benchmark::State& state) {
    double value = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NetFormat::ToString(value));
        value += 0.1;
    }
}
BENCHMARK(DoubleShortest);

void DecimalCustom(benchmark::State& state) {
    Decimal value = Decimal::Parse("1234567.891");
    // One optional decimal and grouped thousands: 1234567.891 becomes 1,234,567.9.
    for (auto _ : state) benchmark::DoNotOptimize(NetFormat::ToString(value, "#,0.#"));
}
BENCHMARK(DecimalCustom);

void DecimalDivide(benchmark::State& state) {
    Decimal a = Decimal::Parse("1234567.891"), b(1000000);
    for (auto _ : state) benchmark::DoNotOptimize(a / b);
}
BENCHMARK(DecimalDivide);

void Composite(benchmark::State& state) {
    // Covers parsing the pattern as well as both numbers; the text is "1,234,567 of 05".
    for (auto _ : state) benchmark::DoNotOptimize(NetFormat::Format("{0:N0} of {1:D2}", 1234567, 5));
}
BENCHMARK(Composite);

}  // namespace
