// Process launch: another program run as a child with an argument vector, never through a shell.
#pragma once
#include <cstddef>
#include <cstdint>

// What became of one launch.
struct qx_exec_outcome {
  int started = 0;         // the program was started
  int error = 0;           // errno of a launch that failed
  int timed_out = 0;       // still running at the time limit: killed and reaped
  int exited = 0;          // ended by itself, with exit code `code`
  int code = 0;            // its exit code, or the signal that ended it
  int file_too_large = 0;  // ended by the signal of a file written past max_file_bytes
  int stopped = 0;         // still running when the caller's stop asked for the end: killed
};

// Runs `program`, a path taken as it is (no shell, no search of PATH), with the argument vector
// argv (argv[0] first, NULL-terminated). Its standard input is /dev/null, its output and errors go
// to output_path (created or emptied, owner-only; NULL discards them), and it inherits no other
// descriptor of ours (log file, sockets, display connection). No file it or anything it starts
// writes grows past max_file_bytes (0: no bound). Waits for it to end, at most timeout_ms, and
// polls stop (when given) meanwhile: past the time, or once stop returns nonzero, it is killed.
// However the program ends, every process it started is ended too, also one that left its
// process group or was orphaned, and all are reaped; so is everything when the caller itself
// dies. 1 when it ran and ended with code 0. The outcome, when given, says what happened.
int qx_exec2_run(const char *program, const char *const *argv, int timeout_ms, const char *output_path,
                 qx_exec_outcome *outcome, std::uint64_t max_file_bytes = 0, int (*stop)() = nullptr);

// A new directory that only its owner may enter, under $TMPDIR (an absolute path) or /tmp, with an
// unguessable name; its path goes into out. 1 on success.
int qx_plat_make_temp_dir(char *out, std::size_t size);
// Removes the directory with all it holds, links not followed. 1 when nothing is left of it.
int qx_plat_remove_temp_dir(const char *path);
