#include "game/core/exit.h"

#include <allegro.h>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "game/core/config.h"
#include "game/core/log.h"
#include "game/core/settings.h"
#include "game/core/ticker.h"
#include "game/core/version.h"
#include "platform/plat.h"
#include "platform/plat_exit.h"

// While this is 0, my_exit skips the whole library shutdown, the registered steps included, so a
// failure before the library has started goes straight to the messages.
int QX_INIT_ALLEGRO_OK = 0;
std::atomic<int> QX_EXIT_FORCE_SHUTDOWN{0};

namespace {

// The code of the exit under way (-1: none), and whether the settings are saved (0 not yet,
// 1 being saved, 2 saved): a lost display may end the game on another thread meanwhile.
std::atomic<int> EXIT_CODE{-1};
std::atomic<int> SAVE_STATE{0};
std::atomic<bool> DISPLAY_LOST{false};

// The settings saved once, by whichever end comes first; a second waits for the first's save.
void save_settings_once() {
  int none = 0;
  if (SAVE_STATE.compare_exchange_strong(none, 1)) {
    save_config_options();
    SAVE_STATE = 2;
    return;
  }
  for (int i = 0; i < 500 && SAVE_STATE != 2; i++) qx_plat_delay_ms(10);
}

constexpr int STEPS_PER_STAGE = 8;
// Each stage fills from slot 0 without gaps, and null marks a free slot; qx_exit_add_step relies
// on this to find duplicates.
std::array<std::array<void (*)(), STEPS_PER_STAGE>, QX_EXIT_STAGES> exit_steps{};

// A step must not call my_exit: QX_INIT_ALLEGRO_OK is still set at this point, so the shutdown
// would start again from its first stage.
void run_steps(qx_exit_stage stage) {
  for (void (*step)() : exit_steps[stage])
    if (step != nullptr) step();
}

void lines(std::initializer_list<const char *> texts) {
  for (const char *t : texts) log_println_str(t);
}

void quoted_line(const char *before, const char *path, const char *after) {
  log_print_str(before);
  log_print_str("\"");
  log_print_str(path);
  log_print_str("\"");
  log_println_str(after);
}

// Codes outside 1 to 6 add no advice, so my_exit(7) prints just the general closing lines.
void exit_message(int code) {
  switch (code) {
    case 1:
      lines({"An error occured during the init process.", "", "Try \"qx -silent\" to disable sound management.",
             "Try \"qx -nojoy\" to disable joystick control.", ""});
      quoted_line("Try to delete the ", STARTUP_CFG_PATH, " file and restart Ondrel.");
      break;
    case 2:
      lines({"Ondrel is running short of memory for its bitmaps.", ""});
      disp_common_memory_message();
      break;
    case 3:
      lines({"Ondrel was unable to allocate memory for its calculus.", ""});
      disp_common_memory_message();
      break;
    case 4:
      lines({"Ondrel was unable to load its datafile.", ""});
      quoted_line("Please first check that ", STARTUP_DAT_PATH, " exists.");
      log_println();
      disp_common_memory_message();
      break;
    case 5:
      lines({"Ondrel was unable to load your custom maps.", "", "This can happen when:", "",
             "The path is wrong, use \"qx -tex path\" or \"qx -map path\".",
             "Your bitmaps are not correct, just change them.", "You don't have enough memory."});
      break;
    case 6:
      lines({"Unable to set up a graphic mode.", "", "Ondrel _needs_ to set up a graphic mode.",
             "Please check that your config is supported by Allegro."});
      break;
    default:
      break;
  }
}

}  // namespace

bool qx_exit_add_step(qx_exit_stage stage, void (*step)()) {
  // QX_EXIT_STAGES is the number of stages, not a stage, so it is refused along with larger values
  // before it can index the table.
  if (stage < 0 || stage >= QX_EXIT_STAGES || step == nullptr) return false;
  // A duplicate is met before the first free slot: with A and B stored, adding A again returns at
  // slot 0, while C goes to slot 2. A ninth different step finds no room and gives false.
  for (auto &slot : exit_steps[stage]) {
    if (slot == step) return true;
    if (slot == nullptr) {
      slot = step;
      return true;
    }
  }
  return false;
}

void qx_exit_reset() {
  exit_steps = {};
  QX_INIT_ALLEGRO_OK = 0;
  QX_EXIT_FORCE_SHUTDOWN = 0;
  EXIT_CODE = -1;
  SAVE_STATE = 0;
  DISPLAY_LOST = false;
}

// Ends a line the caller has begun and hands ok back unchanged, so a start-up step can report and
// return its outcome in one expression.
int display_success(int ok) {
  log_println_str(ok ? " - success!" : " - failed...");
  log_flush();
  return ok;
}

int display_success_driver(const char *name) {
  log_print_str(" (driver=\"");
  log_print_str(name ? name : "");
  log_println_str("\") - success!");
  log_flush();
  return 1;
}

void qx_basicopt_legal_info(const char *tag) {
  log_println();
  log_println_str(tag);
  log_println();
  log_print_str("v");
  log_print_str(QX_VERSION);
  // The date and time are those of compiling this source file; a build that leaves it untouched
  // keeps the old ones.
  log_print_str(" compiled on ");
  log_print_str(__DATE__);
  log_print_str(" at ");
  log_println_str(__TIME__);
  lines({QX_COPYRIGHT, "",
         "This program is free software; you can redistribute it and/or modify",
         "it under the terms of the GNU General Public License as published by",
         "the Free Software Foundation; either version 2 of the License, or",
         "(at your option) any later version.", "",
         "This program is distributed in the hope that it will be useful,",
         "but WITHOUT ANY WARRANTY; without even the implied warranty of",
         "MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the",
         "GNU General Public License for more details.", "",
         "You should have received a copy of the GNU General Public License",
         "along with this program; if not, write to the Free Software Foundation,",
         "Inc., 51 Franklin Street, Fifth Floor, Boston, MA 02110-1301 USA.", "",
         "Home page: " QX_HOME_PAGE, "Contact: brakka@ondrel.example.org"});
}

void disp_common_memory_message() {
  lines({"Try \"qx -auto\" if you don't want to waste your time.", "",
         "Try \"qx -mem n\" where 'n' is the number of Mb to be allocated by Ondrel",
         "to do all his calculus. The lower it is, the safer it is in general, but you",
         "won't be able to play with all the levels if 'n' is too small.",
         "'n' can range from 1 to 128, default is 8.", "",
         "If you run Ondrel from Windows, try and give it more DPMI memory.", "",
         "Try \"qx -noback\" to skip background image loading.", "Try \"qx -notex\" to skip texture loading.",
         "Try \"qx -nowater\" to skip water sounds loading.", "Try \"qx -nosfx\" to skip sound fx loading.", "",
         "Try \"qx -nice\" if \"qx -auto\" doesn't work correctly.", "Try \"qx -safe\" if nothing else works."});
}

void my_exit(int code) {
  int none = -1;
  EXIT_CODE.compare_exchange_strong(none, code);
  if (QX_INIT_ALLEGRO_OK) {
    rest(10);
    run_steps(QX_EXIT_BEFORE_TEXT_MODE);
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    rest(10);
    log_println();
    log_print_str("Leaving Allegro ");
    log_println_str(QX_ALLEGRO_HOME);
    save_settings_once();
    run_steps(QX_EXIT_AFTER_SAVE);
    stop_ticker();
    remove_sound();
    remove_mouse();
    clear_keybuf();
    remove_keyboard();
    remove_timer();
    run_steps(QX_EXIT_AFTER_DRIVERS);
    allegro_exit();
    run_steps(QX_EXIT_AFTER_LIBRARY);
  }
  if (code == 0) {
    qx_basicopt_legal_info("Ondrel by Brakka");
    log_println();
    log_println_str("Thanks for playing Ondrel, I hope you enjoyed it!");
  } else {
    log_println();
    log_flush();
    exit_message(code);
    qx_plat_console_wait_key();
    lines({"", "", ""});
    qx_basicopt_legal_info("Ondrel by Brakka");
    log_println();
    log_println_str("Thanks for trying to play, sorry about the trouble Ondrel is causing you.");
  }
  log_exit();
  std::exit(code);
}

// Setting the flag is all that is done here; a shutdown on the callback's thread would remove
// drivers while the main loop is still using them.
void my_exit_close_button() { QX_EXIT_FORCE_SHUTDOWN = 1; }

void qx_exit_display_lost() {
  // Only the first thread to find it ends the game; any other waits for the end.
  if (DISPLAY_LOST.exchange(true))
    for (;;) qx_plat_delay_ms(1000);
  log_note_str("Error: the display was lost: Ondrel ends.");
  if (QX_INIT_ALLEGRO_OK) save_settings_once();
  log_exit();
  const int code = EXIT_CODE.load();
  std::_Exit(code >= 0 ? code : QX_EXIT_DISPLAY_LOST);
}

int qx_exit_requested() {
  return QX_EXIT_FORCE_SHUTDOWN || qx_plat_exit_signal() != 0 || (keyboard_driver != nullptr && key[KEY_F10]) ? 1 : 0;
}

void my_exit_poll() {
  if (!qx_exit_requested()) return;
  if (const int sig = qx_plat_exit_signal()) log_println_str(("Signal " + qx_plat_signal_name(sig) + ": Ondrel ends.").c_str());
  my_exit(0);
}

// The caller owns the bitmap and releases it with destroy_bitmap. It gets the colour depth in
// force at the time of the call.
BITMAP *my_create_bitmap(int w, int h) {
  BITMAP *bmp = create_bitmap(w, h);
  if (bmp == nullptr) my_exit(2);
  return bmp;
}
