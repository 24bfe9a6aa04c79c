// Figures of the List's model on the headless backend:
//   Sort/HeaderClick     a click on the header of a list of 100,000 rows of random 8-character
//                        texts, which sorts them ascending (the rows shuffled again between
//                        clicks, outside the timing)
//   Sort/StableSort      std::stable_sort of the same 100,000 texts as std::u16string, shuffled
//                        likewise, with the same comparison: the sort's floor. Goal: HeaderClick
//                        at most twice this.
//   Add/Rows100000       filling an empty list with 100,000 rows of two cells each
//   Add/First1000        the first 1,000 such rows of an empty list
//   Add/Last1000         the last 1,000 rows of 100,000 (the list holds 99,000 already): with adds
//                        of amortised constant time, about the same as First1000
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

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

struct Toolkit {
  HGUI window = 0;
  Toolkit() {
    _Kesto(nullptr);
    window = _Window(0, 0, 800, 600, nullptr, 0, STYLE_SHOW, nullptr, 0);
  }
  ~Toolkit() { _UnKesto(); }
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

// Adds rows [from, to) to a list that holds the rows before `from`, timing only those adds.
void Adds(benchmark::State& state, int from, int to) {
  Toolkit toolkit;
  Texts();
  for (auto _ : state) {
    state.PauseTiming();
    const HGUI list = toolkit.List();
    _AddColumnToList(list, KTEXT("a"), 100);
    _AddColumnToList(list, KTEXT("b"), 100);
    AddRows(list, 0, from);
    state.ResumeTiming();
    AddRows(list, from, to);
    state.PauseTiming();
    _DestroyHGUI(list);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (to - from));
}

void Rows100000(benchmark::State& state) { Adds(state, 0, kRows); }
void First1000(benchmark::State& state) { Adds(state, 0, 1000); }
void Last1000(benchmark::State& state) { Adds(state, kRows - 1000, kRows); }

}  // namespace

BENCHMARK(HeaderClick)->Name("Sort/HeaderClick")->Unit(benchmark::kMillisecond);
BENCHMARK(StableSort)->Name("Sort/StableSort")->Unit(benchmark::kMillisecond);
BENCHMARK(Rows100000)->Name("Add/Rows100000")->Unit(benchmark::kMillisecond);
BENCHMARK(First1000)->Name("Add/First1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(Last1000)->Name("Add/Last1000")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
