#include "net/json/Json.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <rapidjson/document.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>

// Counting replacements of the global allocation functions: bytes live and their peak, so a
// benchmark can show what a parsed tree costs beside its text (RapidJSON allocates with malloc
// and is not counted). They count only while a memory benchmark asks them to, so that the timed
// comparisons do not pay for the counting. They pair malloc with free, which GCC cannot see through.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<bool> counting{false};
std::atomic<size_t> liveBytes{0};
std::atomic<size_t> peakBytes{0};

void* Counted(void* p) {
    if (!p || !counting.load(std::memory_order_relaxed)) return p;
    const size_t size = malloc_usable_size(p);
    const size_t live = liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
    size_t peak = peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return p;
}
void Uncounted(void* p) {
    if (p && counting.load(std::memory_order_relaxed))
        liveBytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

void* operator new(size_t size) {
    if (void* p = Counted(std::malloc(size ? size : 1))) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Counted(std::malloc(size ? size : 1)); }
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { Uncounted(p); }
void operator delete[](void* p) noexcept { Uncounted(p); }
void operator delete(void* p, size_t) noexcept { Uncounted(p); }
void operator delete[](void* p, size_t) noexcept { Uncounted(p); }
// The aligned forms too (a parsed document's pages are aligned blocks).
void* operator new(size_t size, std::align_val_t alignment) {
    void* p = nullptr;
    if (posix_memalign(&p, std::max(static_cast<size_t>(alignment), sizeof(void*)), size ? size : 1) == 0) {
        return Counted(p);
    }
    throw std::bad_alloc();
}
void* operator new[](size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* p, std::align_val_t) noexcept { Uncounted(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Uncounted(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { Uncounted(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { Uncounted(p); }

namespace {

// A slot spin reply: the base result followed by 200 free rounds, about 300 KB.
class SpinReply {
public:
    static const std::string& Text() {
        static const std::string text = SpinReply().Build();
        return text;
    }
    // A round history: an array of 4,130 rounds, about 6.6 MB.
    static const std::string& History() {
        static const std::string text = SpinReply().BuildHistory(4130);
        return text;
    }
    static const std::string& Wire() {
        static const std::string text = SpinReply().BuildWire();
        return text;
    }
    // A round history of about 50 MB.
    static const std::string& LargeHistory() {
        static const std::string text = SpinReply().BuildHistory(31300);
        return text;
    }
    // About 1.3 MB of numbers.
    static const std::string& Numbers() {
        static const std::string text = SpinReply().BuildNumbers(150000);
        return text;
    }
    // The round history's first `bytes` or so, closed: its rounds that fit.
    static std::string HistoryOf(size_t bytes) {
        const std::string& whole = LargeHistory();
        size_t end = whole.find(",{\"roundId\":", bytes > 64 ? bytes - 64 : 1);
        return whole.substr(0, end) + "]";
    }

private:
    std::mt19937 random_{7};
    std::string out_;

    int Next(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }
    void Put(std::string_view text) { out_.append(text); }
    void Int(int value) { out_.append(std::to_string(value)); }
    void Money() {
        Int(Next(100000));
        Put(".");
        Int(10 + Next(90));
    }
    void Cell(int index) {
        Put(index ? ",{\"symbol\":" : "{\"symbol\":");
        Int(Next(14));
        Put(",\"win\":");
        Money();
        Put(Next(4) ? ",\"sticky\":false}" : ",\"sticky\":true}");
    }

    void Round(int id, std::string_view state) {
        Put("{\"roundId\":");
        Int(id);
        Put(",\"state\":\"");
        Put(state);
        Put("\",\"reels\":[");
        for (int col = 0; col < 5; ++col) {
            Put(col ? ",[" : "[");
            for (int row = 0; row < 3; ++row) {
                if (row) Put(",");
                Int(Next(14));
            }
            Put("]");
        }
        Put("],\"cells\":[");
        for (int c = 0; c < 15; ++c) Cell(c);
        Put("],\"winLines\":[");
        const int lines = 3 + Next(6);
        for (int l = 0; l < lines; ++l) {
            Put(l ? ",{\"lineId\":" : "{\"lineId\":");
            Int(Next(50));
            Put(",\"symbol\":");
            Int(Next(14));
            Put(",\"count\":");
            Int(3 + Next(3));
            Put(",\"positions\":[");
            for (int p = 0; p < 5; ++p) {
                Put(p ? ",[" : "[");
                Int(p);
                Put(",");
                Int(Next(3));
                Put("]");
            }
            Put("],\"win\":");
            Money();
            Put(",\"multiplier\":");
            Int(1 + Next(5));
            Put("}");
        }
        Put("],\"scatter\":{\"count\":");
        Int(Next(5));
        Put(",\"positions\":[");
        for (int p = 0; p < 3; ++p) {
            if (p) Put(",");
            Int(Next(15));
        }
        Put("],\"win\":");
        Money();
        Put(Next(2) ? "},\"features\":{\"expanding\":true" : "},\"features\":{\"expanding\":false");
        Put(",\"sticky\":[");
        Int(Next(15));
        Put(",");
        Int(Next(15));
        Put("],\"bonusName\":\"Golden Reels Bonus\",\"level\":");
        Int(Next(10));
        Put("},\"totalWin\":");
        Money();
        Put(",\"balance\":");
        Money();
        Put(",\"currency\":\"COIN\",\"message\":\"Round ");
        Int(id);
        Put(" finished \\u2605\"}");
    }

    std::string Build() {
        Put("{\"retstatus\":{\"statuscode\":1000,\"statusMsg\":\"\"},\"code\":\"slot.spin\",\"entity\":{"
            "\"baseResult\":");
        Round(0, "BASE");
        Put(",\"freeRounds\":[");
        for (int i = 1; i <= 200; ++i) {
            if (i > 1) Put(",");
            Round(i, "FREE_SPIN");
        }
        Put("],\"freeSpinTotal\":200,\"serverTime\":1766700000}}");
        return out_;
    }
    // The spin reply as the slot server sends it: the entity is one text holding its JSON, escaped.
    std::string BuildWire() {
        const std::string reply = Build();
        const size_t start = reply.find("\"entity\":") + 9;
        const std::string entity = reply.substr(start, reply.size() - 1 - start);
        std::string out = reply.substr(0, start) + "\"";
        for (const char c : entity) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        return out + "\"}";
    }
    // An array of `count` numbers: integers, money amounts and a few in exponent form.
    std::string BuildNumbers(int count) {
        Put("[");
        for (int i = 0; i < count; ++i) {
            if (i) Put(",");
            switch (Next(4)) {
                case 0: Int(Next(1000)); break;
                case 1: Money(); break;
                case 2: Int(-Next(1 << 30)); break;
                default:
                    Int(1 + Next(9));
                    Put(".");
                    Int(Next(1000));
                    Put("e-");
                    Int(1 + Next(20));
            }
        }
        Put("]");
        return out_;
    }
    std::string BuildHistory(int rounds) {
        Put("[");
        for (int i = 0; i < rounds; ++i) {
            if (i) Put(",");
            Round(i, "HISTORY");
        }
        Put("]");
        return out_;
    }
};

void SetBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_JsonParse(benchmark::State& state) {
    const std::string& text = SpinReply::Text();
    for (auto _ : state) {
        Json tree = Json::Parse(text);
        benchmark::DoNotOptimize(tree);
    }
    SetBytes(state, text);
}

void BM_RapidJsonParse(benchmark::State& state) {
    const std::string& text = SpinReply::Text();
    for (auto _ : state) {
        rapidjson::Document tree;
        tree.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(tree);
    }
    SetBytes(state, text);
}

// This thread's CPU time in nanoseconds: unlike the wall clock, it ignores time spent descheduled.
int64_t ThreadCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The benchmarked documents: 0 the spin reply, 1 the round history, 2 the spin reply as it comes
// off the wire (its entity one escaped text), 3 a round history of 50 MB, 4 an array of numbers.
const std::string& Document(const benchmark::State& state) {
    switch (state.range(0)) {
        case 0: return SpinReply::Text();
        case 1: return SpinReply::History();
        case 2: return SpinReply::Wire();
        case 3: return SpinReply::LargeHistory();
        default: return SpinReply::Numbers();
    }
}

// A thread that runs one side's work when asked, so that each side allocates from a heap of its own:
// glibc's malloc gives each thread an arena of its own. Timed on one heap, each side's parse met the
// memory the other side had just freed or given back (RapidJSON's parse of the spin reply took about
// half as long again as alone). The arenas share malloc's thresholds, which move with what is freed:
// they are fixed instead, each heap keeping what it frees for its next parse and mapping no block
// apart, so that neither side's frees change where the other's blocks come from.
class Side {
public:
    static Side& Ours() {
        static Side side;
        return side;
    }
    static Side& Theirs() {
        static Side side;
        return side;
    }

    // Runs `work` on this side's thread and gives the thread's processor time it took.
    template <class Work>
    int64_t Time(Work&& work) {
        std::unique_lock lock(mutex_);
        call_ = [](void* context) { (*static_cast<std::remove_reference_t<Work>*>(context))(); };
        context_ = &work;
        posted_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !posted_; });
        return taken_;
    }

private:
    Side() : thread_([this] { Serve(); }) {}
    // Set before the first side's thread starts.
    static bool KeepFreedMemory() {
        static const bool kept = mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1 && mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1;
        return kept;
    }
    ~Side() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return posted_ || stop_; });
            if (!posted_) return;
            const int64_t start = ThreadCpuNanoseconds();
            call_(context_);
            taken_ = ThreadCpuNanoseconds() - start;
            posted_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    void (*call_)(void*) = nullptr;
    void* context_ = nullptr;
    bool posted_ = false;
    bool stop_ = false;
    int64_t taken_ = 0;
    bool heapsFixed_ = KeepFreedMemory();
    std::thread thread_;
};

// Times `ours` and `theirs` in turn on the same text, so the ratio sees the same machine load, each
// on its own side's thread and heap.
template <class Ours, class Theirs>
void VersusRapidJson(benchmark::State& state, const std::string& text, Ours ours, Theirs theirs) {
    int64_t oursNs = 0, theirsNs = 0;
    for (auto _ : state) {
        const int64_t oursTaken = Side::Ours().Time([&] { ours(text); });
        const int64_t theirsTaken = Side::Theirs().Time([&] { theirs(text); });
        oursNs += oursTaken;
        theirsNs += theirsTaken;
        // The sides' time is the iteration's (this thread only waits), so the row runs as long as others.
        state.SetIterationTime(static_cast<double>(oursTaken + theirsTaken) / 1e9);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["json_us"] = static_cast<double>(oursNs) / 1000 / iterations;
    state.counters["rapidjson_us"] = static_cast<double>(theirsNs) / 1000 / iterations;
    state.counters["ratio"] = static_cast<double>(oursNs) / static_cast<double>(theirsNs);
}
template <class Ours, class Theirs>
void VersusRapidJson(benchmark::State& state, Ours ours, Theirs theirs) {
    VersusRapidJson(state, Document(state), ours, theirs);
}

// Trees parsed beforehand, each on its side's heap, and freed there.
class ParsedTrees {
public:
    explicit ParsedTrees(const std::string& text) {
        Side::Ours().Time([&] { ours_ = Json::Parse(text); });
        Side::Theirs().Time([&] {
            theirs_ = std::make_unique<rapidjson::Document>();
            theirs_->Parse(text.data(), text.size());
        });
    }
    ~ParsedTrees() {
        Side::Ours().Time([&] { ours_ = Json(); });
        Side::Theirs().Time([&] { theirs_.reset(); });
    }
    const Json& Ours() const { return ours_; }
    const rapidjson::Document& Theirs() const { return *theirs_; }

private:
    Json ours_;
    std::unique_ptr<rapidjson::Document> theirs_;
};

// Visits every value of a tree; returns the count of scalars that are not null (a parsed null is
// the absent node), as RapidJSON's walk below counts them: reading the values is Read's part.
size_t Walk(const Json& node) {
    if (!node.IsArray() && !node.IsObject()) return !(node == nullptr);
    size_t scalars = 0;
    for (const JsonEntry& entry : node) scalars += Walk(entry.value);
    return scalars;
}

size_t Walk(const rapidjson::Value& value) {
    size_t scalars = 0;
    if (value.IsArray()) {
        for (const rapidjson::Value& item : value.GetArray()) scalars += Walk(item);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) scalars += Walk(member.value);
    } else {
        scalars = !value.IsNull();
    }
    return scalars;
}

// How a read takes each text: in place, as RapidJSON's GetString does, or copied into a string of
// its own, as StringValue gives it.
enum class Texts { InPlace, Copied };

// Reads every member's key and every value as a consumer would: numbers as double, other scalars
// as text. An array's elements are read as RapidJSON's below are, without keys.
template <Texts texts>
double Read(const Json& node, std::string& scratch) {
    if (node.IsArray()) {
        double sum = 0;
        for (const JsonEntry& entry : node) sum += Read<texts>(entry.value, scratch);
        return sum;
    }
    if (node.IsObject()) {
        double sum = 0;
        for (const JsonEntry& entry : node) {
            sum += static_cast<double>(entry.key.size()) + Read<texts>(entry.value, scratch);
        }
        return sum;
    }
    if (node.ForceNumber()) return node.DoubleValue();
    if constexpr (texts == Texts::InPlace) {
        const std::optional<std::string_view> text = node.StringView(scratch);
        return text ? static_cast<double>(text->size()) : 0;
    } else {
        std::optional<std::string> text = node.StringValue();
        benchmark::DoNotOptimize(text);  // the copy is made, as a kept text is
        return text ? static_cast<double>(text->size()) : 0;
    }
}

template <Texts texts = Texts::InPlace>
double Read(const Json& node) {
    std::string scratch;
    return Read<texts>(node, scratch);
}

template <Texts texts = Texts::InPlace>
double Read(const rapidjson::Value& value) {
    double sum = 0;
    if (value.IsArray()) {
        for (const rapidjson::Value& item : value.GetArray()) sum += Read<texts>(item);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            sum += static_cast<double>(member.name.GetStringLength()) + Read<texts>(member.value);
        }
    } else if (value.IsNumber()) {
        sum = value.GetDouble();
    } else if (value.IsString()) {
        if constexpr (texts == Texts::InPlace) {
            sum = static_cast<double>(value.GetStringLength());
        } else {
            std::string text(value.GetString(), value.GetStringLength());
            benchmark::DoNotOptimize(text);
            sum = static_cast<double>(text.size());
        }
    } else if (value.IsBool()) {
        // Our side reads a boolean as its text ("True" or "False"): the copying read copies it too.
        const std::string_view literal = value.GetBool() ? "True" : "False";
        if constexpr (texts == Texts::InPlace) {
            sum = static_cast<double>(literal.size());
        } else {
            std::string text(literal);
            benchmark::DoNotOptimize(text);
            sum = static_cast<double>(text.size());
        }
    }
    return sum;
}

void BM_JsonParseVsRapidJson(benchmark::State& state) {
    VersusRapidJson(
        state, [](const std::string& text) { benchmark::DoNotOptimize(Json::Parse(text)); },
        [](const std::string& text) {
            rapidjson::Document tree;
            tree.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(tree);
        });
}

// A parse's cost a megabyte of text, over round histories from about 10 KB to 50 MB (the argument
// in KB): the same on every size where nothing is paid again for a larger document.
void BM_JsonParseCostPerMegabyteVsRapidJson(benchmark::State& state) {
    const std::string text = SpinReply::HistoryOf(static_cast<size_t>(state.range(0)) * 1000);
    VersusRapidJson(
        state, text, [](const std::string& text) { benchmark::DoNotOptimize(Json::Parse(text)); },
        [](const std::string& text) {
            rapidjson::Document tree;
            tree.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(tree);
        });
    const double megabytes = static_cast<double>(text.size()) / 1e6;
    state.counters["json_us_per_mb"] = state.counters["json_us"] / megabytes;
    state.counters["rapidjson_us_per_mb"] = state.counters["rapidjson_us"] / megabytes;
}

// Parsing and then visiting every value, both parsers in turn.
void BM_JsonParseAndWalkVsRapidJson(benchmark::State& state) {
    VersusRapidJson(
        state, [](const std::string& text) { benchmark::DoNotOptimize(Walk(Json::Parse(text))); },
        [](const std::string& text) {
            rapidjson::Document tree;
            tree.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(Walk(tree));
        });
}

// Parsing and then reading every key and value, both parsers in turn.
void BM_JsonParseAndReadVsRapidJson(benchmark::State& state) {
    VersusRapidJson(
        state, [](const std::string& text) { benchmark::DoNotOptimize(Read(Json::Parse(text))); },
        [](const std::string& text) {
            rapidjson::Document tree;
            tree.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(Read(tree));
        });
}

// Visiting every value of trees parsed beforehand, both in turn: the reading alone.
void BM_JsonWalkVsRapidJson(benchmark::State& state) {
    const ParsedTrees trees(Document(state));
    VersusRapidJson(
        state, [&trees](const std::string&) { benchmark::DoNotOptimize(Walk(trees.Ours())); },
        [&trees](const std::string&) { benchmark::DoNotOptimize(Walk(trees.Theirs())); });
}

// Reading every key and value of trees parsed beforehand, both in turn.
template <Texts texts>
void ReadVsRapidJson(benchmark::State& state) {
    const ParsedTrees trees(Document(state));
    VersusRapidJson(
        state, [&trees](const std::string&) { benchmark::DoNotOptimize(Read<texts>(trees.Ours())); },
        [&trees](const std::string&) { benchmark::DoNotOptimize(Read<texts>(trees.Theirs())); });
}
void BM_JsonReadVsRapidJson(benchmark::State& state) { ReadVsRapidJson<Texts::InPlace>(state); }
// The same with every text copied out, on both sides.
void BM_JsonReadCopiesVsRapidJson(benchmark::State& state) { ReadVsRapidJson<Texts::Copied>(state); }

// Looking members up by key as a reply's consumer does: each free round's fields by name.
void BM_JsonLookupVsRapidJson(benchmark::State& state) {
    const ParsedTrees trees(SpinReply::Text());
    VersusRapidJson(
        state,
        [&trees](const std::string&) {
            const Json rounds = trees.Ours()["entity"]["freeRounds"];
            double sum = 0;
            for (int32_t i = 0; i < rounds.Count(); ++i) {
                const Json round = rounds[i];
                sum += round["totalWin"].DoubleValue() + round["scatter"]["count"].IntValue() +
                       static_cast<double>(round["state"].StringValue()->size());
            }
            benchmark::DoNotOptimize(sum);
        },
        [&trees](const std::string&) {
            const rapidjson::Value& rounds = trees.Theirs()["entity"]["freeRounds"];
            double sum = 0;
            for (rapidjson::SizeType i = 0; i < rounds.Size(); ++i) {
                const rapidjson::Value& round = rounds[i];
                sum += round["totalWin"].GetDouble() + round["scatter"]["count"].GetInt() +
                       static_cast<double>(round["state"].GetStringLength());
            }
            benchmark::DoNotOptimize(sum);
        });
}

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = SpinReply::Text();
    for (auto _ : state) {
        nlohmann::json tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    SetBytes(state, text);
}

void BM_NlohmannOrderedParse(benchmark::State& state) {
    const std::string& text = SpinReply::Text();
    for (auto _ : state) {
        nlohmann::ordered_json tree = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    SetBytes(state, text);
}

// Peak memory while parsing and holding a document, as a multiple of its text size; with
// `read`, also after every key and value was read once.
void PeakMemory(benchmark::State& state, const std::string& text, bool read) {
    double peak = 0;
    for (auto _ : state) {
        // Only what is made and freed within the count: every byte it frees it counted.
        liveBytes.store(0, std::memory_order_relaxed);
        peakBytes.store(0, std::memory_order_relaxed);
        counting.store(true, std::memory_order_relaxed);
        // On a thread of its own: the blocks a thread keeps of the documents it parsed go with it,
        // within the count.
        std::thread([&] {
            Json tree = Json::Parse(text);
            if (read) benchmark::DoNotOptimize(Read(tree));
            benchmark::DoNotOptimize(tree);
        }).join();
        counting.store(false, std::memory_order_relaxed);
        peak = std::max(peak, static_cast<double>(peakBytes.load(std::memory_order_relaxed)));
    }
    SetBytes(state, text);
    state.counters["peak_bytes"] = peak;
    state.counters["peak_x_text"] = peak / static_cast<double>(text.size());
    // Beside it, what RapidJSON's pool holds of the parsed document (its parse's stack is freed by then).
    rapidjson::Document theirs;
    theirs.Parse(text.data(), text.size());
    state.counters["rapidjson_pool_x_text"] =
        static_cast<double>(theirs.GetAllocator().Capacity()) / static_cast<double>(text.size());
}

void BM_JsonPeakMemorySpinReply(benchmark::State& state) { PeakMemory(state, SpinReply::Text(), false); }
void BM_JsonPeakMemoryHistory(benchmark::State& state) { PeakMemory(state, SpinReply::History(), false); }
void BM_JsonPeakMemorySpinReplyRead(benchmark::State& state) { PeakMemory(state, SpinReply::Text(), true); }
void BM_JsonPeakMemoryHistoryRead(benchmark::State& state) { PeakMemory(state, SpinReply::History(), true); }
void BM_JsonPeakMemoryOf(benchmark::State& state) { PeakMemory(state, Document(state), false); }

void BM_JsonStringify(benchmark::State& state) {
    const std::string& text = SpinReply::Text();
    const Json tree = Json::Parse(text);
    for (auto _ : state) {
        std::string written = tree.ToString();
        benchmark::DoNotOptimize(written);
    }
    SetBytes(state, text);
}

// Building an array by appends and reading it back by position.
void BM_JsonAppendAndIndex(benchmark::State& state) {
    const int32_t length = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        Json array = Json::New();
        for (int32_t i = 0; i < length; ++i) array.AddItem(i);
        int64_t sum = 0;
        for (int32_t i = 0; i < array.Count(); ++i) sum += array[i].IntValue();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_JsonParse);
BENCHMARK(BM_RapidJsonParse);
BENCHMARK(BM_JsonParseVsRapidJson)->DenseRange(0, 4)->UseManualTime();
BENCHMARK(BM_JsonParseCostPerMegabyteVsRapidJson)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->UseManualTime();
BENCHMARK(BM_JsonParseAndWalkVsRapidJson)->Arg(0)->Arg(1)->UseManualTime();
BENCHMARK(BM_JsonParseAndReadVsRapidJson)->Arg(0)->Arg(1)->UseManualTime();
BENCHMARK(BM_JsonWalkVsRapidJson)->Arg(0)->Arg(1)->UseManualTime();
BENCHMARK(BM_JsonReadVsRapidJson)->Arg(0)->Arg(1)->UseManualTime();
BENCHMARK(BM_JsonReadCopiesVsRapidJson)->Arg(0)->Arg(1)->UseManualTime();
BENCHMARK(BM_JsonLookupVsRapidJson)->Arg(0)->UseManualTime();
BENCHMARK(BM_NlohmannParse);
BENCHMARK(BM_NlohmannOrderedParse);
BENCHMARK(BM_JsonPeakMemorySpinReply)->Iterations(3);
BENCHMARK(BM_JsonPeakMemoryHistory)->Iterations(3);
BENCHMARK(BM_JsonPeakMemorySpinReplyRead)->Iterations(3);
BENCHMARK(BM_JsonPeakMemoryHistoryRead)->Iterations(3);
BENCHMARK(BM_JsonPeakMemoryOf)->DenseRange(2, 4)->Iterations(3);
BENCHMARK(BM_JsonStringify);
BENCHMARK(BM_JsonAppendAndIndex)->Arg(1000)->Arg(100000);

}  // namespace
