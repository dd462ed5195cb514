#include "game/play/battle_hooks.h"

#include "game/battle/battle.h"
#include "game/battle/display.h"
#include "game/io/sound.h"
#include "game/view/capture.h"
#include "game/view/debugkeys.h"
#include "game/view/infobar.h"
#include "game/view/viewport.h"
#include "game/view/wavefx.h"

namespace {

// After the view is drawn; with capture on the saved picture has the info bar but no messages.
// A page painted over for a changed info bar gets its view again in the same frame.
void overlay() {
  if (check_info_state()) qx_viewport_redraw();
  if (qx_capture_get_mode()) {
    display_info();
    qx_capture_dump_game();
    display_message();
  } else {
    display_message();
    display_info();
  }
  water_poll();
}

void battle_go() {
  clear_message();
  free_info_bar();
  play_go();
}

// The next frame builds the bar with one slot fewer.
void team_lost() {
  play_loose();
  free_info_bar();
}

}  // namespace

void qx_battle_hooks_install() {
  QX_BATTLE_DISPLAY.keys = check_code;
  QX_BATTLE_DISPLAY.overlay = overlay;
  qx_wave_install();
  QX_BATTLE_EVENTS.go = battle_go;
  QX_BATTLE_EVENTS.team_lost = team_lost;
  QX_BATTLE_EVENTS.freed = free_info_bar;
}
