// What the battle loop shows through. The display installs its functions; every entry left null
// is skipped, so with nothing installed the battle runs headless (tests, the benchmark).
#pragma once

struct qx_battle_display {
  void (*start)();       // the battle is built: prepare the cursor glyphs
  int (*show_start)();   // draw the start position on both pages; 0, or -1 when no page flips
  void (*keys)();        // the typed keys of the frame are read: the battle keys act on them
  void (*frame)();       // draw one frame of the current view into the page being drawn
  int (*flip)();         // show the page drawn, make the other one current; 0, or -1 when none
  void (*end)();         // the battle loop ended: the last flip
  void (*overlay)();     // after the play clock moved, before the flip: info bar and messages
};
extern qx_battle_display QX_BATTLE_DISPLAY;
