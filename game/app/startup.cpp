#include "game/app/startup.h"

#include <allegro.h>

#include <cstdlib>
#include <ctime>

#include "game/battle/kernels/align.h"
#include "game/core/cmdline.h"
#include "game/core/config.h"
#include "game/core/exit.h"
#include "game/core/log.h"
#include "game/core/pool.h"
#include "game/core/settings.h"
#include "game/core/ticker.h"
#include "game/core/version.h"
#include "game/data/dat.h"
#include "game/io/input.h"
#include "game/io/sound.h"
#include "game/lang/lang.h"
#include "game/menu/menu.h"
#include "game/menu/tsl.h"
#include "game/net/sock.h"
#include "game/play/battle_hooks.h"
#include "game/view/capture.h"
#include "game/view/gfxmode.h"
#include "game/view/palette.h"
#include "game/view/viewport.h"
#include "platform/plat.h"
#include "platform/plat_exit.h"


// The seed counts whole seconds, so two starts within the same second draw the same numbers.
void qx_random_init() { srandom(static_cast<unsigned>(std::time(nullptr))); }

// Returns 0 when the program should end after printing. The options do not exclude one another:
// version and help can both print in one run.
int qx_basicopt_process(const char *tag) {
  int stop = 0;
  if (exist_argument("v") || exist_argument("-version")) {
    log_println_str(QX_VERSION);
    stop = 1;
  }
  if (exist_argument("h") || exist_argument("-help") || exist_argument("?")) {
    qx_basicopt_legal_info(tag);
    log_println();
    log_println_str("Documentation is available in HTML, ascii text, PostScript, PDF... Read it 8-)");
    stop = 1;
  }
  if (exist_argument("netlog")) QX_SOCK_LOG = 1;
  if (exist_argument("nobeep")) QX_LOG_BEEP = 0;
  return stop ? 0 : 1;
}

namespace {

// Turns a missing driver name into an empty text for the log.
const char *driver_name(const char *ascii_name) { return ascii_name ? ascii_name : ""; }

// " - failed..." or the driver form; 1 when the step worked.
int driver_line(int ok, const char *name) {
  if (ok) return display_success_driver(driver_name(name));
  return display_success(0);
}

}  // namespace

int start_graphic() { return set_resolution(CONFIG_GFX_MENU, 0, CONFIG_FULLSCREEN, nullptr) == 0 ? 1 : 0; }

int init_all() {
  // Before the library puts its own handlers in place.
  qx_plat_exit_signals_note();
  qx_random_init();
  set_startup();
  log_init();
  qx_lang_init();
  set_uformat(U_ASCII);

  log_print_str("Starting Allegro ");
  log_print_str(QX_ALLEGRO_HOME);
  if (allegro_init() != 0) {
    display_success(0);
    log_println();
    return 0;
  }
  display_success(1);
  log_println();
  // The library's handlers shut it down and go on, even for a signal that was ignored.
  qx_plat_exit_signals_take();
  QX_INIT_ALLEGRO_OK = 1;
  set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
  log_print_str("Allegro ID : ");
  log_println_str(allegro_id);
  log_println();

  set_color_depth(8);
  set_color_conversion(COLORCONV_REDUCE_TO_256);
  const int align_ok = qx_asm_check_struct_align();

  set_close_button_callback(my_exit_close_button);
  log_print_str("Loading config options from \"");
  log_print_str(STARTUP_CFG_PATH);
  log_print_str("\"");
  display_success(load_config_options());
  // From here a lost display saves the settings just loaded and whatever the menus change.
  qx_plat_on_display_lost(qx_exit_display_lost);

  log_print_str("Installing timer");
  const int timer_ok = install_timer() == 0;
  driver_line(timer_ok, timer_ok && timer_driver ? timer_driver->ascii_name : nullptr);
  start_ticker();

  log_print_str("Installing keyboard");
  const int keyboard_ok = install_keyboard() == 0;
  driver_line(keyboard_ok, keyboard_ok && keyboard_driver ? keyboard_driver->ascii_name : nullptr);

  log_print_str("Installing mouse");
  const int mouse_ok = install_mouse() != -1;
  driver_line(mouse_ok, mouse_ok && mouse_driver ? mouse_driver->ascii_name : nullptr);

  // Nothing at all is logged when both cards are off.
  const int sound_ok = qx_sound_init();

  int joystick_ok = 1;
  if (STARTUP_JOYSTICK_ON) {
    log_print_str("Installing joystick");
    joystick_ok = my_initialise_joystick() == 0;
    driver_line(joystick_ok, joystick_ok && joystick_driver ? joystick_driver->ascii_name : nullptr);
  }

  log_print_str("Setting up network");
  display_success(qx_sock_init() != 0);

  qx_capture_set_mode(STARTUP_CAPTURE);
  // The keys, the battle's display and its dressing join the loop's seams.
  qx_input_install();
  qx_viewport_install();
  qx_battle_hooks_install();

  if (!timer_ok || !keyboard_ok || !mouse_ok) return 0;
  if (STARTUP_CHECK && (!align_ok || !sound_ok || !joystick_ok)) return 0;
  return 1;
}

void qx_start_game() {
  if (!init_all()) my_exit(1);
  const bool pool_ok = malloc_big_data() != nullptr;
  log_println();
  const bool dat_ok = load_dat() != 0;
  qx_palette_take_menu_colors();
  log_println();
  const bool custom_ok = load_custom() != 0;
  log_println();
  // No window exists yet, so the library sees no keys: wait on the console.
  if (STARTUP_STOP)
    qx_plat_console_wait_key();
  else
    qx_plat_delay_ms(500);
  if (!pool_ok) my_exit(3);
  if (!dat_ok) my_exit(4);
  if (!custom_ok) my_exit(5);
  order_map();
  check_config_range();
  check_free_memory();
  start_graphic();
  start_water();
  if (!CONFIG_TSL_ADVERTISING_DONE && !CONFIG_TSL_ADVERTISING_SKIP) {
    CONFIG_TSL_ADVERTISING_DONE = tsl_advertise_menu(1);
    main_menu(0);
  } else {
    main_menu(1);
  }
  my_exit(0);
}
