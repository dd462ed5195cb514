// The menus' dialog procedures: the library's standard ones, drawn in the colour font's own
// colours, with outlines on sliders and one-line text boxes.
#pragma once

struct DIALOG;

int my_button_proc(int msg, DIALOG *d, int c);
int my_textbox_proc(int msg, DIALOG *d, int c);
// d1 is the maximum; a slider with d1 below 1 is drawn empty and takes no input.
int my_slider_proc(int msg, DIALOG *d, int c);
// Takes only the characters 32 to 127; dp holds d1 characters and the terminator.
int my_edit_proc(int msg, DIALOG *d, int c);
int my_list_proc(int msg, DIALOG *d, int c);
int my_text_proc(int msg, DIALOG *d, int c);
int my_ctext_proc(int msg, DIALOG *d, int c);

// The focus rectangle: pixels in fg where (x + y) has the parity of (x1 + y1), else bg.
void my_dotted_rect(int x1, int y1, int x2, int y2, int fg, int bg);
// Word-wrapping text box layout; draws only when draw is set, counts the lines into *listsize.
void my_draw_textbox(const char *text, int *listsize, int draw, int offset, int wword, int tabsize, int x,
                     int y, int w, int h, int bg);
void my_draw_listbox(DIALOG *d);

// What a text box and a button make of their text in the current font (a text box's dp2 font when
// it has one), for the layout checks and for the widgets themselves.
// The lines the text box's text takes at the box's width, and the lines it shows without a scroll
// bar (at least the one line a one-line box shows).
int qx_textbox_lines(const DIALOG *d);
int qx_textbox_rows(const DIALOG *d);
// A rectangle in screen pixels, its far edges excluded.
struct qx_widget_box {
  int x, y, w, h;
};
// Where a button's label is drawn while the button is up, and the room inside its frame lines.
qx_widget_box qx_button_label(const DIALOG *d);
qx_widget_box qx_button_inside(const DIALOG *d);
