// The arguments a toolkit fuzzer passes, each chosen by the input: handles of the right kind, of
// every wrong kind, of objects that went, and 0, 5000, 5001 and 0xFFFFFFFF; null, empty, long
// and surrogate-pair texts; small, negative and huge numbers, sizes, indexes and rectangles; and
// buffers the toolkit writes into, each exactly as large as the call says, so that a write past
// its end is caught. What a call gets stays valid until that call returns (calls nest: a
// callback of one call makes others).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kesto/kesto.h"
#include "tests/fuzz/interface/choices.h"
#include "tests/fuzz/interface/object_pool.h"

namespace kesto::tests {

class Arguments {
 public:
  Arguments(Choices& in, ObjectPool& pool) : in_(in), pool_(pool) {}

  Choices& in() { return in_; }
  ObjectPool& pool() { return pool_; }

  // ---- Handles ----
  // Mostly a live object of the kind; else one of another kind, one that went, or a value that
  // names nothing.
  HGUI handle(Kind kind);
  // A window, dialog or element of any kind (parents, targets of most element operations).
  HGUI holder();
  // Anything at all.
  HGUI any();
  // An element of any kind.
  HGUI element();
  // The platform window handle of a live window, or a number.
  KHWND hwnd();

  // ---- Numbers ----
  int coord();   // a position: mostly on screen, sometimes far out
  int length();  // a width or height: mostly small, sometimes negative or huge
  int index();   // an index or count: -2 .. 12 mostly, sometimes huge
  int number();  // any int, boundaries likely
  int fontSize();
  unsigned flags();  // a word of flags: low bits likely, any word sometimes
  KCOLOR color();
  float real();

  // ---- Pointers (null sometimes) ----
  const KCHAR* text();
  const KCHAR* face();
  const KCHAR* path();       // a picture file, a folder, a missing file, any text
  const KCHAR* writePath();  // a file of the session's folder, the folder, a missing folder
  KRECT* rect();
  KPOINT* point();
  // A buffer of exactly `count` characters (count chosen, negative and 0 included; null
  // sometimes).
  KCHAR* textBuffer(int& count);
  int* intBuffer(int& count);
  // Memory the toolkit may write `bytes` into (a multiple of 4 above it).
  void* bytes(unsigned& count);

  // ---- Messages ----
  unsigned message();
  KWPARAM wParam(unsigned message);
  KLPARAM lParam(unsigned message);
  KCALLBACK callback();
  KTIMERPROC timerProc();

  // Everything handed out since the mark goes (the call that got it has returned).
  std::size_t mark() const { return scratch_.size(); }
  void release(std::size_t mark) { scratch_.resize(mark); }

 private:
  template <class T>
  T* scratch(std::size_t count) {
    auto block = std::make_unique<std::uint8_t[]>(count ? count * sizeof(T) : 1);
    T* p = reinterpret_cast<T*>(block.get());
    scratch_.push_back(std::move(block));
    return p;
  }

  Choices& in_;
  ObjectPool& pool_;
  std::vector<std::unique_ptr<std::uint8_t[]>> scratch_;
};

}  // namespace kesto::tests
