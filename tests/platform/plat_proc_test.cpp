#include "platform/plat_proc.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/core_util.h"

namespace {

namespace fs = std::filesystem;

struct run_result {
  int ok;
  qx_exec_outcome o;
  std::string out;
};

// args[0] serves both as the path and as the program's argv[0]. The list is copied so that the
// closing null pointer, which marks the end of argv, can be added. Calls on the same folder reuse
// out.txt, and each must find its own output alone there.
run_result run(const qx_temp_dir &dir, const std::vector<const char *> &args, int timeout_ms = 20000) {
  std::vector<const char *> argv = args;
  argv.push_back(nullptr);
  const std::string out = dir.file("out.txt");
  run_result r;
  r.ok = qx_exec2_run(args[0], argv.data(), timeout_ms, out.c_str(), &r.o);
  r.out = qx_read_file(out);
  return r;
}

TEST(process_launch, arguments_reach_the_program_as_they_are) {
  qx_temp_dir dir;
  // argv[0] differs from the path, and no word is split, expanded or interpreted.
  run_result r = run(dir, {"/usr/bin/printf", "%s|", "a b", "$HOME;x", "*", "'q'", "`id`", ""});
  EXPECT_EQ(r.ok, 1);
  // printf repeats its format for each argument, so the second bar at the end proves that the
  // empty argument arrived too.
  EXPECT_EQ(r.out, "a b|$HOME;x|*|'q'|`id`||");
  EXPECT_TRUE(r.o.started && r.o.exited && !r.o.timed_out);
  EXPECT_EQ(fs::status(dir.file("out.txt")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // Output and errors both land in the file.
  r = run(dir, {"/bin/sh", "-c", "echo out; echo err >&2; exit 3"});
  // The result is 1 only for a program that ends with status 0; here it ran properly, and its
  // status 3 is found in code.
  EXPECT_EQ(r.ok, 0);
  EXPECT_EQ(r.out, "out\nerr\n");
  EXPECT_TRUE(r.o.started && r.o.exited);
  EXPECT_EQ(r.o.code, 3);

  // The shell signals itself. code then holds the signal number, 15 for SIGTERM, and exited being
  // 0 tells it apart from an exit status of 15.
  r = run(dir, {"/bin/sh", "-c", "kill -TERM $$"});
  EXPECT_EQ(r.ok, 0);
  EXPECT_TRUE(r.o.started && !r.o.exited && !r.o.timed_out);
  EXPECT_EQ(r.o.code, 15);
}

TEST(process_launch, programs_that_cannot_start) {
  qx_temp_dir dir;
  qx_write_file(dir.file("not executable"), "#!/bin/sh\nexit 0\n");
  // The link points to a name that does not exist, so an open that followed it would create
  // "elsewhere".
  fs::create_symlink(dir.file("elsewhere"), dir.file("link.txt"));
  struct {
    const char *what;
    std::string program;
    const char *output;
    int error;
  } cases[] = {
      {"missing", dir.file("no such; program"), nullptr, ENOENT},
      {"not executable", dir.file("not executable"), nullptr, EACCES},
      {"a directory", dir.path.string(), nullptr, EACCES},
      {"output through a link", "/bin/true", "link.txt", ELOOP},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const char *argv[] = {c.program.c_str(), nullptr};
    const std::string out = c.output ? dir.file(c.output) : "";
    qx_exec_outcome o;
    EXPECT_EQ(qx_exec2_run(c.program.c_str(), argv, 1000, c.output ? out.c_str() : nullptr, &o), 0);
    EXPECT_FALSE(o.started);
    // error holds the errno value of the failed step, so a caller can tell a missing program from
    // one that may not be run.
    EXPECT_EQ(o.error, c.error);
  }
  EXPECT_FALSE(fs::exists(dir.file("elsewhere")));

  const char *argv[] = {"", nullptr};
  qx_exec_outcome o;
  // An empty path, a null path and an empty argument list are refused, and the outcome pointer may
  // be null.
  EXPECT_EQ(qx_exec2_run("", argv, 1000, nullptr, &o), 0);
  EXPECT_FALSE(o.started);
  EXPECT_EQ(qx_exec2_run(nullptr, argv, 1000, nullptr, nullptr), 0);
  const char *no_args[] = {nullptr};
  EXPECT_EQ(qx_exec2_run("/bin/true", no_args, 1000, nullptr, nullptr), 0);
}

TEST(process_launch, the_child_gets_only_the_standard_descriptors) {
  qx_temp_dir dir;
  // A descriptor of ours without close-on-exec, as the log file and the display connection may be.
  std::FILE *open_file = std::fopen(dir.file("held.txt").c_str(), "w");
  ASSERT_NE(open_file, nullptr);
  run_result r = run(dir, {"/bin/ls", "/proc/self/fd"});
  EXPECT_EQ(r.ok, 1);
  // 3 is the directory that ls itself reads.
  EXPECT_EQ(r.out, "0\n1\n2\n3\n");
  // With /dev/null as its input, a program that reads gets end of file at once instead of waiting.
  r = run(dir, {"/usr/bin/readlink", "/proc/self/fd/0"});
  EXPECT_EQ(r.out, "/dev/null\n");
  std::fclose(open_file);
}

TEST(process_launch, a_time_out_stops_the_program_and_what_it_started) {
  qx_temp_dir dir;
  // Each script prints the process number of its background sleep. In the first two, wait keeps
  // the shell alive past the 300 ms limit; in the second, the sleep inherits the ignored signals,
  // so it takes one that can't be ignored to end it. The third shell exits with 0 at once, and its
  // helper must be gone all the same.
  struct {
    const char *what;
    const char *script;
    int timed_out;
  } cases[] = {
      {"hangs", "sleep 60 & echo $!; wait", 1},
      {"ignores the polite signals", "trap '' TERM INT HUP; sleep 60 & echo $!; wait", 1},
      {"ends at once but leaves a helper running", "sleep 60 & echo $!", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    run_result r = run(dir, {"/bin/sh", "-c", c.script}, c.timed_out ? 300 : 20000);
    EXPECT_EQ(r.ok, c.timed_out ? 0 : 1);
    EXPECT_EQ(r.o.timed_out, c.timed_out);
    EXPECT_TRUE(r.o.started);
    std::string helper = r.out.substr(0, r.out.find('\n'));
    ASSERT_FALSE(helper.empty());
    EXPECT_TRUE(qx_process_gone(helper)) << "helper " << helper << " still runs";
  }
}

// A program that writes without end is stopped at the bound on the size of its files, which also
// holds for what it starts and cannot be raised from below.
TEST(process_launch, files_stay_within_their_bound) {
  qx_temp_dir dir;
  const std::string big = dir.file("big");
  struct {
    const char *what;
    std::string script;
    int too_large;
  } cases[] = {
      {"floods its output", "exec head -c 5000000 /dev/zero", 1},
      {"a child floods a file", "head -c 5000000 /dev/zero > '" + big + "'; echo done", 0},
      {"raises the bound first", "ulimit -f unlimited 2>/dev/null; head -c 5000000 /dev/zero > '" + big + "'; echo done", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(big);
    const char *argv[] = {"/bin/sh", "-c", c.script.c_str(), nullptr};
    qx_exec_outcome o;
    const std::string out = dir.file("out.txt");
    qx_exec2_run(argv[0], argv, 20000, out.c_str(), &o, 1 << 20);
    EXPECT_TRUE(o.started);
    EXPECT_EQ(o.file_too_large, c.too_large);
    EXPECT_EQ(fs::file_size(c.too_large ? out : big), 1u << 20);
    // The shell goes on after its child was stopped.
    if (!c.too_large) {
      EXPECT_NE(qx_read_file(out).find("done\n"), std::string::npos);
    }
  }
}

// Every process the program started ends with the run, also one that left its process group
// (setsid) or was orphaned on the way (a double fork); each writes its pid before it sleeps.
TEST(process_launch, nothing_it_started_outlives_the_run) {
  qx_temp_dir dir;
  const std::string pid_file = dir.file("pid");
  const std::string helper = "setsid sh -c 'echo $$ > \"$0\"; exec sleep 60' '" + pid_file + "'";
  const std::string wait_pid = "while [ ! -s '" + pid_file + "' ]; do sleep 0.01; done";
  struct {
    const char *what;
    std::string script;
    int timed_out;
  } cases[] = {
      {"ends, its helper out of its group", helper + " & " + wait_pid, 0},
      {"ends, its helper orphaned and out of its group", "( " + helper + " & ); " + wait_pid, 0},
      {"times out, its helper out of its group", helper + " & " + wait_pid + "; exec sleep 60", 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(pid_file);
    run_result r = run(dir, {"/bin/sh", "-c", c.script.c_str()}, c.timed_out ? 3000 : 20000);
    EXPECT_EQ(r.o.timed_out, c.timed_out);
    EXPECT_EQ(r.ok, !c.timed_out);
    const std::string pid = qx_read_file(pid_file);
    ASSERT_FALSE(pid.empty());
    EXPECT_TRUE(qx_process_gone(pid.substr(0, pid.find('\n')))) << "helper " << pid << " still runs";
  }
}

// The run ends early when the caller's stop says so, and when the caller itself dies.
namespace caller {
std::string pid_file;
// The program and its helper have written their pids.
bool started() { return !qx_read_file(pid_file).empty() && !qx_read_file(pid_file + ".helper").empty(); }
bool gone() {
  for (const std::string &f : {pid_file, pid_file + ".helper"}) {
    const std::string pid = qx_read_file(f);
    if (pid.empty() || !qx_process_gone(pid.substr(0, pid.find('\n')))) return false;
  }
  return true;
}
}  // namespace caller

TEST(process_launch, the_caller_ends_the_run) {
  qx_temp_dir dir;
  caller::pid_file = dir.file("pid");
  // The program and a helper out of its group, each waiting a minute.
  const std::string script = "setsid sh -c 'echo $$ > \"$0\"; exec sleep 60' '" + caller::pid_file +
                             ".helper' & echo $$ > '" + caller::pid_file + "'; exec sleep 60";
  const char *argv[] = {"/bin/sh", "-c", script.c_str(), nullptr};

  qx_exec_outcome o;
  qx_exec2_run(argv[0], argv, 60000, nullptr, &o, 0, [] { return caller::started() ? 1 : 0; });
  EXPECT_TRUE(o.started && o.stopped && !o.timed_out && !o.exited);
  EXPECT_TRUE(caller::gone());

  for (const char *f : {"pid", "pid.helper"}) fs::remove(dir.file(f));
  const pid_t pid = fork();
  if (pid == 0) {
    qx_exec2_run(argv[0], argv, 60000, nullptr, nullptr);
    _exit(0);
  }
  for (int i = 0; i < 3000 && !caller::started(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  EXPECT_TRUE(caller::gone());
}

TEST(temp_dir, private_fresh_and_removed_with_its_contents) {
  qx_temp_dir outside;
  const char *saved = std::getenv("TMPDIR");
  // The value is copied because the setenv below may invalidate the pointer that getenv returned.
  const std::string saved_value = saved ? saved : "";
  setenv("TMPDIR", outside.path.string().c_str(), 1);

  char a[1000], b[1000];
  ASSERT_EQ(qx_plat_make_temp_dir(a, sizeof a), 1);
  ASSERT_EQ(qx_plat_make_temp_dir(b, sizeof b), 1);
  EXPECT_NE(std::string(a), std::string(b));
  EXPECT_EQ(fs::path(a).parent_path(), outside.path);
  EXPECT_EQ(fs::status(a).permissions() & fs::perms::all, fs::perms::owner_all);
  // Eight bytes can't hold the path, and the call fails instead of returning a shortened one.
  char tiny[8];
  EXPECT_EQ(qx_plat_make_temp_dir(tiny, sizeof tiny), 0);

  // A link inside leads outside: the link goes, its target stays.
  qx_write_file(outside.file("keep.txt"), "kept");
  fs::create_symlink(outside.file("keep.txt"), fs::path(a) / "link");
  fs::create_directory(fs::path(a) / "sub");
  qx_write_file((fs::path(a) / "sub" / "map.bmp").string(), "x");
  EXPECT_EQ(qx_plat_remove_temp_dir(a), 1);
  EXPECT_EQ(qx_plat_remove_temp_dir(b), 1);
  EXPECT_FALSE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));
  EXPECT_EQ(qx_read_file(outside.file("keep.txt")), "kept");

  // A relative TMPDIR is no place for private files.
  setenv("TMPDIR", "relative", 1);
  ASSERT_EQ(qx_plat_make_temp_dir(a, sizeof a), 1);
  EXPECT_EQ(fs::path(a).parent_path(), fs::path("/tmp"));
  EXPECT_EQ(qx_plat_remove_temp_dir(a), 1);

  // An unset variable is unset again, since setting it to an empty text would not be the same
  // state.
  if (saved) setenv("TMPDIR", saved_value.c_str(), 1);
  else unsetenv("TMPDIR");
}

}  // namespace
