// The team choice screen: colour, name, control type and four keys of each of the six slots.
#pragma once

struct DIALOG;

int choose_teams();
// The screen's 125 records from the team options, in the current language.
void qx_team_build(DIALOG *d);
// Fills the 20 records of slot t's panel at (px, py) in screen pixels.
void team_param(DIALOG *panel, int px, int py, int t);
// The control type button's label and the panel colour from the options; draws nothing.
void update_team_box(DIALOG *panel, int t);

// One slot's panel in screen pixels for a W x H menu mode.
struct qx_team_panel {
  int px, py;  // the panel box
  int x1, y1;  // its inner origin
  int rw, rh;  // row width and height
  int cw;      // colour cell width
};
qx_team_panel qx_team_panel_at(int slot, int W, int H);

// Slot t takes colour c (0-11); a slot that held c takes t's former colour. The slot that gave
// up c, or -1 when none but t held it (or t already had it).
int qx_team_choose_color(int t, int c);
// Off (0), Human (1), Cpu (2), Off...; any other value becomes Off.
int qx_team_next_control(int type);
// "Off", "Human", "Cpu" or "???".
const char *qx_team_control_label(int type);
// The panel's background: the team colour's entry while the slot plays, else the menu's 16.
int qx_team_box_color(int t);
