#include "game/core/log.h"

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "game/core/thread.h"
#include "tests/support/core_util.h"

namespace {

namespace fs = std::filesystem;

// Each case runs in a fresh working directory.
struct log_file : ::testing::Test {
  qx_temp_dir dir;
  // Declared after dir because it needs dir.path; it is also destroyed before dir.
  qx_chdir cd{dir.path};
  void write_session() {
    // Text logged before log_init or after log_exit reaches the console only, which is why SESSION
    // leaves both out.
    log_print_str("before init ");
    log_init();
    log_print_str("Step");
    // The percent signs must come out unchanged, which fails if the text is ever used as a printf
    // format.
    log_print_str(" 100%s %n %d");
    log_println_str(" - success!");
    log_print_int(-5);
    log_println();
    log_println_int(2147483647);
    // A null string logs as an empty line, the last newline of SESSION.
    log_println_str(nullptr);
    log_flush();
    log_exit();
    log_println_str("after exit");
  }
};

const char *const SESSION = "Step 100%s %n %d - success!\n-5\n2147483647\n\n";

TEST_F(log_file, console_and_file_get_the_same_text) {
  fs::create_directory("data");
  // Leftover text shows that log_init starts the file anew and does not append.
  qx_write_file("data/qxdos.log", "old contents that must go\n");
  testing::internal::CaptureStdout();
  write_session();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("before init ") + SESSION + "after exit\n");
  EXPECT_EQ(qx_read_file("data/qxdos.log"), SESSION);
  EXPECT_FALSE(fs::exists("qxlog.txt"));
}

TEST_F(log_file, falls_back_to_qxlog_txt_without_a_data_directory) {
  testing::internal::CaptureStdout();
  write_session();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(qx_read_file("qxlog.txt"), SESSION);
}

TEST_F(log_file, console_only_when_neither_file_can_be_made) {
  fs::create_directory("qxlog.txt");  // a directory of that name cannot be opened as a file
  testing::internal::CaptureStdout();
  write_session();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("before init ") + SESSION + "after exit\n");
  EXPECT_TRUE(fs::is_directory("qxlog.txt"));
}

// A note about a step waits for the step's line to end; with no line open it comes at once; one
// still waiting when the log closes gets a line of its own.
TEST_F(log_file, notes_never_cut_into_an_open_line) {
  fs::create_directory("data");
  testing::internal::CaptureStdout();
  log_init();
  log_note_str("first note");
  log_print_str("Loading things");
  log_note_str("Error: a thing is damaged");
  log_note_str("Error: another one");
  log_print_str(" from here");
  log_println_str(" - failed...");
  log_print_str("Last step");
  log_note_str("a note at the end");
  log_exit();
  const std::string expected =
      "first note\nLoading things from here - failed...\nError: a thing is damaged\nError: another one\n"
      "Last step\na note at the end\n";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
  EXPECT_EQ(qx_read_file("data/qxdos.log"), expected);
}

// Workers log whole lines at the same time; none may be torn apart.
struct worker_job {
  int id;
  std::atomic<int> *done;
};

void log_lines(void *arg) {
  const worker_job *job = static_cast<worker_job *>(arg);
  for (int i = 0; i < 200; i++)
    log_println_str(("worker " + std::to_string(job->id) + " line " + std::to_string(i)).c_str());
  // Counted after the last line, so a count of 8 means that no worker has anything left to log.
  job->done->fetch_add(1);
}

TEST_F(log_file, lines_from_worker_threads_stay_whole) {
  fs::create_directory("data");
  testing::internal::CaptureStdout();
  log_init();
  std::atomic<int> done{0};
  // The jobs and the counter live on this stack frame and the threads are not joined, so the case
  // must wait for all eight before it goes on.
  worker_job jobs[8];
  for (int i = 0; i < 8; i++) {
    jobs[i] = {i, &done};
    ASSERT_NE(qx_thread_start(log_lines, &jobs[i]), 0);
  }
  while (done.load() < 8) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  log_exit();
  testing::internal::GetCapturedStdout();

  std::set<std::string> lines;
  std::istringstream in(qx_read_file("data/qxdos.log"));
  for (std::string line; std::getline(in, line);) lines.insert(line);
  // 8 workers times 200 different lines; a torn line would change the set.
  EXPECT_EQ(lines.size(), 1600u);
  for (int w = 0; w < 8; w++)
    for (int i = 0; i < 200; i += 37)
      EXPECT_EQ(lines.count("worker " + std::to_string(w) + " line " + std::to_string(i)), 1u);
}

TEST(log_beep, bell_on_standard_error_unless_switched_off) {
  testing::internal::CaptureStderr();
  log_beep();
  QX_LOG_BEEP = 0;
  log_beep();
  QX_LOG_BEEP = 1;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\a");
}

TEST(mutex, trylock_fails_while_another_thread_holds_it) {
  static qx_mutex m;
  EXPECT_EQ(qx_mutex_init(&m), 1);
  EXPECT_EQ(qx_mutex_lock(&m), 1);
  int got = -1;
  // Tried from a second thread because the first one holds the lock; the join makes got readable
  // here.
  std::thread([&] { got = qx_mutex_trylock(&m); }).join();
  EXPECT_EQ(got, 0);
  EXPECT_EQ(qx_mutex_unlock(&m), 1);
  std::thread([&] {
    got = qx_mutex_trylock(&m);
    if (got) qx_mutex_unlock(&m);
  }).join();
  EXPECT_EQ(got, 1);
}

TEST(thread_start, refuses_a_missing_function) { EXPECT_EQ(qx_thread_start(nullptr, nullptr), 0); }

}  // namespace
