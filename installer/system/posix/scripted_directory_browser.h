// A directory browser that gives the answers a test scripts, one per browse call in order: a
// path, or nothing (the user cancelled). With no answer left a call cancels. It keeps every
// request it was asked (owner window, title and the folder to start at). No platform calls:
// tests use it on both builds.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "installer/system/directory_browser.h"

namespace installer {

class ScriptedDirectoryBrowser final : public DirectoryBrowser {
 public:
  struct Request {
    std::uint32_t owner = 0;
    std::u16string title;
    std::u16string start;
  };

  // The answer of the next call after those already scripted; nullopt cancels.
  void answer(std::optional<std::u16string> path) { answers_.push_back(std::move(path)); }
  const std::vector<Request>& requests() const { return requests_; }

  bool browse(std::uint32_t owner, const std::u16string& title, const std::u16string& start,
              std::u16string* path) override {
    requests_.push_back({owner, title, start});
    if (answers_.empty()) return false;
    std::optional<std::u16string> answer = std::move(answers_.front());
    answers_.pop_front();
    if (!answer) return false;
    *path = std::move(*answer);
    return true;
  }

 private:
  std::deque<std::optional<std::u16string>> answers_;
  std::vector<Request> requests_;
};

}  // namespace installer
