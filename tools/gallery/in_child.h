#pragma once
// A piece of work run in a process of its own, so that a window it opens (which may play the
// prepared game on, or fall over) leaves the caller's game as it was.

#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace kv::gallery {

// The words for a child that gave nothing of its own.
struct ChildFaults {
    std::string no_pipe;    // the pipe to it could not be made
    std::string threw;      // its work threw: followed by the exception's words and a new line
    std::string fell_over;  // it did not end by itself with 0
};

// Runs `work` in a forked process and returns what it wrote, with `faults`' words where it
// gave nothing of its own.
inline std::string InChild(const std::function<std::string()>& work, const ChildFaults& faults) {
    int ends[2];
    if (pipe(ends) != 0) return faults.no_pipe;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string text;
        try {
            text = work();
        } catch (const std::exception& ex) {
            text = faults.threw + ex.what() + "\n";
        }
        for (std::size_t at = 0; at < text.size();) {
            const ssize_t n = write(ends[1], text.data() + at, text.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) text += faults.fell_over;
    return text;
}

}  // namespace kv::gallery
