/*
 * Redraws one percentage line on standard error and feeds it from the unpacker's reads:
 * ProgressSystem wraps each file it opens for reading in a CountedFile, whose running byte count
 * goes to Progress::Update. The Progress is held by reference and must outlive both.
 */
#include "tools/wkpack/progress.h"

#include <cstdio>

#include "installer/system/host_text.h"

namespace wkpack {
namespace {

constexpr std::uint64_t kLargePackage = 16ull << 20;  // smaller ones finish before a line helps

class CountedFile final : public installer::ForwardingFile {
 public:
  CountedFile(std::unique_ptr<installer::SystemFile> real, std::uint64_t total, Progress& progress)
      : ForwardingFile(std::move(real)), total_(total), progress_(progress) {}
  bool Read(void* buffer, std::uint32_t size, std::uint32_t* got) override {
    bool ok = ForwardingFile::Read(buffer, size, got);
    done_ += *got;
    progress_.Update(done_, total_);
    return ok;
  }

 private:
  std::uint64_t total_;
  std::uint64_t done_ = 0;
  Progress& progress_;
};

}  // namespace

Progress::Progress(std::string what)
    : what_(std::move(what)), terminal_(installer::StderrIsTerminal()) {}

void Progress::Update(std::uint64_t done, std::uint64_t total) {
  // The size test also keeps a total of 0 away from the division below.
  if (!terminal_ || total < kLargePackage) return;
  int percent = static_cast<int>(done * 100 / total);
  // Reads that leave the percentage unchanged draw nothing.
  if (percent == shown_) return;
  shown_ = percent;
  std::fprintf(stderr, "\rwkpack: %s %3d%% (%llu of %llu MiB)", what_.c_str(), percent,
               static_cast<unsigned long long>(done >> 20),
               static_cast<unsigned long long>(total >> 20));
  std::fflush(stderr);
}

void Progress::Finish() {
  if (shown_ >= 0) std::fputc('\n', stderr);
  // Back to "nothing drawn", so a second call adds no further newline.
  shown_ = -1;
}

std::unique_ptr<installer::SystemFile> ProgressSystem::OpenForReadA(const char* name) {
  auto file = ForwardingSystem::OpenForReadA(name);
  if (!file) return nullptr;
  return std::make_unique<CountedFile>(std::move(file), total_, progress_);
}

}  // namespace wkpack
