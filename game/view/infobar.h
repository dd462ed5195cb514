// The info bar (time left and one gauge per team along one edge of the screen) and the queue of
// short on-screen messages drawn at the bottom of the viewport.
#pragma once

#include "game/core/config.h"

struct BITMAP;

constexpr int QX_MESSAGE_NUMBER = 12;
constexpr int QX_MESSAGE_LEN = 64;

extern BITMAP *INFO_BAR;
extern BITMAP *INFO_BAR_BACK;
extern int INFO_BAR_POS_X[QX_TEAM_NUMBER];
extern int INFO_BAR_POS_Y[QX_TEAM_NUMBER];
extern int INFO_BAR_POS_W;
extern int INFO_BAR_POS_H;
extern int INFO_BAR_REPAINT;
extern char MESSAGE[QX_MESSAGE_NUMBER][QX_MESSAGE_LEN + 1];
extern int MESSAGE_TICKER[QX_MESSAGE_NUMBER];
extern int MESSAGE_DISPLAYED[QX_MESSAGE_NUMBER];
extern int MESSAGE_NB;

// The bar's size for the current edge and font: w x h, time box thickness t.
void qx_info_bar_size(int *w, int *h, int *t);
int init_info_bar(int w, int h, int t);
void free_info_bar();
void display_info();
void qx_info_get_room_for_viewport(int *x, int *y, int *w, int *h);
// F1 and F2 of the frame: 1 when the page being drawn needs its repaint for the bar's change
// (qx_viewport_redraw), counted off once per page.
int check_info_state();

void clear_message();
void message_str(const char *text);
void message_int(int n);
void message_str_int(const char *text, int n);
void display_message();

// Frees the bar and empties the queue.
void qx_info_reset();
