#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace support {

// Runs `body` in a child process as a user that is not root (root reads and writes every file whatever its
// permissions) and answers its exit code: 100 and up when it died of a signal. When the tests run as root, the
// folder and what it holds are handed to that user first; otherwise the child is simply this user.
inline int AsPlainUser(const std::filesystem::path& folder, const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        (void)!chown(entry.path().c_str(), 65534, 65534);
      (void)!chown(folder.c_str(), 65534, 65534);
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(90);
    }
    int code = 99;
    try {
      code = body();
    } catch (...) {
      code = 98;
    }
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace support
