// Figures of the List's model on the headless backend:
//   Sort/HeaderClick     a click on the header of a list of 100,000 rows of random 8-character
//                        texts, which sorts them ascending (the rows shuffled again between
//                        clicks, outside the timing)
//   Sort/StableSort      std::stable_sort of the same 100,000 texts as std::u16string, shuffled
//                        likewise, with the same comparison: the sort's floor. Goal: HeaderClick
//                        at most twice this.
//   Add/Rows100000       filling an empty list with 100,000 rows of two cells each; its counters
//                        first_1000_us and last_1000_us are the first and the last 1,000 of those
//                        adds (with adds of amortised constant time, about the same), and
//                        heap_bytes_per_row the heap the rows take. Most of an add is the
//                        allocator's: glibc gives the pages of the previous round's list back to
//                        the kernel, and the later rows of a round pay for faulting fresh ones in;
//                        with GLIBC_TUNABLES=glibc.malloc.trim_threshold=1000000000:
//                        glibc.malloc.top_pad=100000000 the pages stay and both counters agree.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "bench/support/started_toolkit.h"
#include "kesto/controls/list/list_internal.h"
#include "kesto/controls/list/list_sort.h"
#include "kesto/kesto.h"

namespace {

using kesto::CompareListTexts;

constexpr int kRows = 100000;

std::vector<KCHAR> Text8(std::mt19937& random) {
  std::vector<KCHAR> t;
  for (int i = 0; i < 8; ++i) t.push_back(static_cast<KCHAR>('A' + random() % 58));
  t.push_back(0);
  return t;
}

struct Toolkit : kesto::bench::StartedToolkit {
  Toolkit() : StartedToolkit(0, 0, 800, 600) {}
  HGUI List() const { return _List(0, 0, 600, 400, window, 1); }
};

// A list of kRows rows of random texts and the same texts as strings, both in the order they
// were made. Each round shuffles both alike: the row pointers and the string objects move, the
// texts stay where they were allocated.
struct SortTable {
  Toolkit toolkit;
  HGUI list = toolkit.List();
  std::vector<std::u16string> texts;
  std::mt19937 random{20261218};

  SortTable() {
    _AddColumnToList(list, KTEXT("text"), 200);
    for (int i = 0; i < kRows; ++i) {
      const std::vector<KCHAR> t = Text8(random);
      _AddItemToList(list, t.data(), 0, i);
      texts.emplace_back(t.begin(), t.end() - 1);
    }
  }
  void ShuffleRows() {
    kesto::ListRecord* l = kesto::LookupList(list);
    std::shuffle(l->items->items, l->items->items + l->items->count, random);
    l->sortAscending = 0;  // the click sorts ascending
  }
  void ShuffleTexts() { std::shuffle(texts.begin(), texts.end(), random); }
};

SortTable& Table() {
  static SortTable table;
  return table;
}

void HeaderClick(benchmark::State& state) {
  SortTable& t = Table();
  for (auto _ : state) {
    state.PauseTiming();
    t.ShuffleRows();
    state.ResumeTiming();
    // A left click at (10, 5): the header of the first column.
    _SendMessage(t.list, WM_APP_CLICK, 0, (5 << 16) | 10);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void StableSort(benchmark::State& state) {
  SortTable& t = Table();
  std::vector<std::u16string>& texts = t.texts;
  for (auto _ : state) {
    state.PauseTiming();
    t.ShuffleTexts();
    state.ResumeTiming();
    std::stable_sort(texts.begin(), texts.end(),
                     [](const std::u16string& a, const std::u16string& b) {
                       if (a.empty() || b.empty()) return a.empty() && !b.empty();
                       return CompareListTexts(reinterpret_cast<const KCHAR*>(a.data()),
                                               static_cast<std::uint32_t>(a.size()),
                                               reinterpret_cast<const KCHAR*>(b.data()),
                                               static_cast<std::uint32_t>(b.size())) < 0;
                     });
    benchmark::DoNotOptimize(texts.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// Rows of two cells: the first through _AddItemToList, the second through _SetItemText.
struct RowTexts {
  std::vector<std::vector<KCHAR>> first, second;
  RowTexts() {
    std::mt19937 random(7);
    for (int i = 0; i < kRows; ++i) {
      first.push_back(Text8(random));
      second.push_back(Text8(random));
    }
  }
};

const RowTexts& Texts() {
  static RowTexts texts;
  return texts;
}

void AddRows(HGUI list, int from, int to) {
  const RowTexts& t = Texts();
  for (int i = from; i < to; ++i) {
    _AddItemToList(list, t.first[i].data(), 0, i);
    _SetItemText(list, i, 1, t.second[i].data());
  }
}

// Fills an empty list with kRows rows, timing the whole, the first 1,000 adds and the last
// 1,000 (counters first_1000_us and last_1000_us, the means over the iterations), and the heap the
// rows took (heap_bytes_per_row).
void Rows100000(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Toolkit toolkit;
  Texts();
  double heapPerRow = 0, first = 0, last = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const HGUI list = toolkit.List();
    _AddColumnToList(list, KTEXT("a"), 100);
    _AddColumnToList(list, KTEXT("b"), 100);
    const std::size_t heapBefore = mallinfo2().uordblks;
    state.ResumeTiming();
    const Clock::time_point t0 = Clock::now();
    AddRows(list, 0, 1000);
    const Clock::time_point t1 = Clock::now();
    AddRows(list, 1000, kRows - 1000);
    const Clock::time_point t2 = Clock::now();
    AddRows(list, kRows - 1000, kRows);
    const Clock::time_point t3 = Clock::now();
    state.PauseTiming();
    first += std::chrono::duration<double, std::micro>(t1 - t0).count();
    last += std::chrono::duration<double, std::micro>(t3 - t2).count();
    heapPerRow = static_cast<double>(mallinfo2().uordblks - heapBefore) / kRows;
    _DestroyHGUI(list);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  const double n = static_cast<double>(state.iterations());
  state.counters["first_1000_us"] = first / n;
  state.counters["last_1000_us"] = last / n;
  state.counters["heap_bytes_per_row"] = heapPerRow;
}

}  // namespace

BENCHMARK(HeaderClick)->Name("Sort/HeaderClick")->Unit(benchmark::kMillisecond);
BENCHMARK(StableSort)->Name("Sort/StableSort")->Unit(benchmark::kMillisecond);
BENCHMARK(Rows100000)->Name("Add/Rows100000")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
