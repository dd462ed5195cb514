#include "game/dialog/alleg2.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

// Every procedure passes what it does not draw itself to the library's procedure, so keys,
// clicks, the wheel and the mouse tracking loops stay the library's.

namespace {

BITMAP *target() { return gui_get_screen(); }

int frame_colour(const DIALOG *d) { return (d->flags & D_DISABLED) ? gui_mg_color : d->fg; }

// One character as a string, for the library's text calls.
void one_char(char *s, int c) {
  s[0] = static_cast<char>(c);
  s[1] = 0;
}

// The library's fit test for a text box line, which this program waives for line 0.
bool line_fits(int y1, int y, int h) { return y1 + text_height(font) < y + h - 3; }

}  // namespace

void my_dotted_rect(int x1, int y1, int x2, int y2, int fg, int bg) {
  BITMAP *bmp = target();
  const int parity = (x1 + y1) & 1;
  auto dot = [&](int x, int y) { putpixel(bmp, x, y, ((x + y) & 1) == parity ? fg : bg); };
  for (int x = x1; x <= x2; x++) {
    dot(x, y1);
    dot(x, y2);
  }
  for (int y = y1 + 1; y < y2; y++) {
    dot(x1, y);
    dot(x2, y);
  }
}

qx_widget_box qx_button_label(const DIALOG *d) {
  const char *text = d->dp ? static_cast<const char *>(d->dp) : "";
  const int w = gui_strlen(text), h = text_height(font);
  return {d->x + d->w / 2 - w / 2, d->y + d->h / 2 - h / 2, w, h};
}

// The frame runs from (x, y) to (x + w - 2, y + h - 2); the shadow lies outside it.
qx_widget_box qx_button_inside(const DIALOG *d) { return {d->x + 1, d->y + 1, d->w - 3, d->h - 3}; }

int my_button_proc(int msg, DIALOG *d, int c) {
  if (msg != MSG_DRAW) return d_button_proc(msg, d, c);
  BITMAP *bmp = target();
  int g, state1, state2;
  if (d->flags & D_SELECTED) {
    g = 1;
    state1 = d->bg;
    state2 = frame_colour(d);
  } else {
    g = 0;
    state1 = frame_colour(d);
    state2 = d->bg;
  }
  rectfill(bmp, d->x + 1 + g, d->y + 1 + g, d->x + d->w - 3 + g, d->y + d->h - 3 + g, state2);
  rect(bmp, d->x + g, d->y + g, d->x + d->w - 2 + g, d->y + d->h - 2 + g, state1);
  if (d->dp) {
    const qx_widget_box label = qx_button_label(d);
    gui_textout_ex(bmp, static_cast<const char *>(d->dp), label.x + g, label.y + g, -1, -1, FALSE);
  }
  if (d->flags & D_SELECTED) {
    vline(bmp, d->x, d->y, d->y + d->h - 2, d->bg);
    hline(bmp, d->x, d->y, d->x + d->w - 2, d->bg);
  } else {
    const int black = makecol(0, 0, 0);
    vline(bmp, d->x + d->w - 1, d->y + 1, d->y + d->h - 2, black);
    hline(bmp, d->x + 1, d->y + d->h - 1, d->x + d->w - 1, black);
  }
  if ((d->flags & D_GOTFOCUS) && (!(d->flags & D_SELECTED) || !(d->flags & D_EXIT)))
    my_dotted_rect(d->x + 1 + g, d->y + 1 + g, d->x + d->w - 3 + g, d->y + d->h - 3 + g, state1, state2);
  return D_O_K;
}

void my_draw_textbox(const char *text, int *listsize, int draw, int offset, int wword, int tabsize, int x,
                     int y, int w, int h, int bg) {
  BITMAP *bmp = target();
  const int th = text_height(font);
  const int ww = w - 6;
  const int space_w = text_length(font, " ");
  const char *printed = text ? text : " ";
  const char *scanned = printed;
  const char *ignore = nullptr;
  int y1 = y + 4;
  int line = 0;
  char s[2];
  for (;;) {
    int width = 0;
    // Find the end of this line: a forced break, or the last blank before the width runs out.
    while (*scanned) {
      if (*scanned == '\n') {
        scanned++;
        break;
      }
      one_char(s, static_cast<unsigned char>(*scanned));
      int len = text_length(font, s);
      if (*scanned == '\t') len = tabsize * space_w;
      if (width + len >= ww) {
        if (wword) {
          const char *oldscan = scanned;
          bool noignore = false;
          while (!uisspace(static_cast<unsigned char>(*scanned))) {
            if (scanned == printed) {
              // A word longer than the line: cut it where the width ran out.
              scanned = oldscan;
              noignore = true;
              break;
            }
            scanned--;
          }
          if (!noignore) {
            ignore = scanned;
            scanned++;
          } else {
            ignore = nullptr;
          }
          if (*scanned == '\n') scanned++;
        }
        break;
      }
      scanned++;
      width += len;
    }
    // A box narrower than one character still moves on, one character per line.
    if (scanned == printed && *scanned) scanned++;
    if (draw && line >= offset && (line == 0 || line_fits(y1, y, h))) {
      int x1 = x + 4;
      rectfill(bmp, x + 2, y1, x1 - 1, y1 + th, bg);
      for (; printed != scanned; printed++) {
        const char ch = *printed;
        if (ch == '\r' || ch == '\n') continue;
        if (ch == '\t') {
          for (int i = 0; i < tabsize; i++) {
            textout_ex(bmp, font, " ", x1, y1, -1, bg);
            x1 += space_w;
          }
          continue;
        }
        if (printed == ignore) continue;
        one_char(s, static_cast<unsigned char>(ch));
        textout_ex(bmp, font, s, x1, y1, -1, bg);
        x1 += text_length(font, s);
      }
      if (x1 <= x + w - 3) rectfill(bmp, x1, y1, x + w - 3, y1 + th - 1, bg);
      y1 += th;
    }
    printed = scanned;
    line++;
    if (!*printed) {
      if (draw) rectfill(bmp, x + 1, y1, x + w - 3, y + h - 1, bg);
      *listsize = line;
      return;
    }
  }
}

namespace {

constexpr int TAB_SIZE = 8;

// The text box's font for the time of a call.
struct box_font {
  FONT *saved = font;
  explicit box_font(const DIALOG *d) {
    if (d->dp2) font = static_cast<FONT *>(d->dp2);
  }
  ~box_font() { font = saved; }
  box_font(const box_font &) = delete;
  box_font &operator=(const box_font &) = delete;
};

int word_wrap(const DIALOG *d) { return !(d->flags & D_SELECTED); }

// The lines are counted with this module's layout, which also ends in a box too narrow for
// one character (the library's never does).
int count_lines(const DIALOG *d) {
  int lines = 0;
  my_draw_textbox(static_cast<const char *>(d->dp), &lines, 0, 0, word_wrap(d), TAB_SIZE, d->x, d->y, d->w, d->h,
                  d->bg);
  return lines;
}

// The library's rows that fit: the first line's top at y + 4, each line within y + h - 4.
int fitting_rows(const DIALOG *d) { return (d->h - 8) / text_height(font); }

}  // namespace

int qx_textbox_lines(const DIALOG *d) {
  const box_font f(d);
  return count_lines(d);
}

int qx_textbox_rows(const DIALOG *d) {
  const box_font f(d);
  return std::max(1, fitting_rows(d));
}

int my_textbox_proc(int msg, DIALOG *d, int c) {
  if (msg == MSG_START) {
    d->d1 = qx_textbox_lines(d);
    return D_O_K;
  }
  if (msg != MSG_DRAW) return d_textbox_proc(msg, d, c);
  const box_font f(d);
  const int fits = fitting_rows(d);
  const int wword = word_wrap(d);
  const char *text = static_cast<const char *>(d->dp);
  d->d1 = count_lines(d);
  if (d->d1 <= fits) d->d2 = 0;
  BITMAP *bmp = target();
  if (d->d1 <= 1) {
    rectfill(bmp, d->x, d->y, d->x + d->w, d->y + d->h, d->bg);
    my_draw_textbox(text, &d->d1, 1, d->d2, wword, TAB_SIZE, d->x, d->y, d->w, d->h, d->bg);
    rect(bmp, d->x, d->y, d->x + d->w, d->y + d->h, frame_colour(d));
  } else {
    // A scroll bar exactly when the lines outnumber the box's rows (qx_textbox_rows).
    const int bar = d->d1 > fits ? 12 : 0;
    my_draw_textbox(text, &d->d1, 1, d->d2, wword, TAB_SIZE, d->x, d->y, d->w - bar, d->h, d->bg);
    _draw_scrollable_frame(d, d->d1, d->d2, fits, frame_colour(d), d->bg);
  }
  return D_O_K;
}

int my_slider_proc(int msg, DIALOG *d, int c) {
  // The library divides by the maximum before looking at the message.
  if (d->d1 < 1 && msg != MSG_DRAW) return D_O_K;
  if (msg != MSG_DRAW) return d_slider_proc(msg, d, c);
  BITMAP *bmp = target();
  const int sfg = frame_colour(d);
  const bool vert = d->h >= d->w;
  const BITMAP *handle = static_cast<const BITMAP *>(d->dp);
  int hh = 7;
  if (handle) hh = vert ? handle->h : handle->w;
  const int irange = vert ? d->h : d->w;
  const int maximum = std::max(d->d1, 1);
  const int value = d->d1 < 1 ? 0 : d->d2;
  const fixed slratio = itofix(irange - hh) / maximum;
  const int slp = fixtoi(slratio * value);
  if (vert) {
    rectfill(bmp, d->x, d->y, d->x + d->w / 2 - 2, d->y + d->h - 1, d->bg);
    rectfill(bmp, d->x + d->w / 2 - 1, d->y, d->x + d->w / 2 + 1, d->y + d->h - 1, sfg);
    rectfill(bmp, d->x + d->w / 2 + 2, d->y, d->x + d->w - 1, d->y + d->h - 1, d->bg);
  } else {
    rectfill(bmp, d->x, d->y, d->x + d->w - 1, d->y + d->h / 2 - 2, d->bg);
    rectfill(bmp, d->x, d->y + d->h / 2 - 1, d->x + d->w - 1, d->y + d->h / 2 + 1, sfg);
    rectfill(bmp, d->x, d->y + d->h / 2 + 2, d->x + d->w - 1, d->y + d->h - 1, d->bg);
  }
  rect(bmp, d->x, d->y, d->x + d->w, d->y + d->h, sfg);
  if (handle) {
    int slx, sly;
    if (vert) {
      slx = d->x + d->w / 2 - handle->w / 2;
      sly = d->y + (d->h - 1) - (hh + slp);
    } else {
      slx = d->x + slp;
      sly = d->y + d->h / 2 - handle->h / 2;
    }
    draw_sprite(bmp, const_cast<BITMAP *>(handle), slx, sly);
  } else {
    int slx, sly, slw, slh;
    if (vert) {
      slx = d->x;
      sly = d->y + d->h - (hh + slp);
      slw = d->w - 1;
      slh = hh - 1;
    } else {
      slx = d->x + slp;
      sly = d->y;
      slw = hh - 1;
      slh = d->h - 1;
    }
    rectfill(bmp, slx + 2, sly, slx + (slw - 2), sly + slh, sfg);
    vline(bmp, slx + 1, sly + 1, sly + slh - 1, sfg);
    vline(bmp, slx + slw - 1, sly + 1, sly + slh - 1, sfg);
    vline(bmp, slx, sly + 2, sly + slh - 2, sfg);
    vline(bmp, slx + slw, sly + 2, sly + slh - 2, sfg);
    vline(bmp, slx + 1, sly + 2, sly + slh - 2, d->bg);
    hline(bmp, slx + 2, sly + 1, slx + slw - 2, d->bg);
    putpixel(bmp, slx + 2, sly + 2, d->fg);
  }
  if (d->flags & D_GOTFOCUS) my_dotted_rect(d->x + 1, d->y + 1, d->x + d->w - 1, d->y + d->h - 1, sfg, d->bg);
  return D_O_K;
}

int my_edit_proc(int msg, DIALOG *d, int c) {
  if (msg == MSG_UCHAR && (c < 32 || c > 127)) return D_O_K;
  if (msg != MSG_DRAW) return d_edit_proc(msg, d, c);
  BITMAP *bmp = target();
  const char *s = static_cast<const char *>(d->dp);
  const int l = static_cast<int>(std::strlen(s));
  if (d->d2 > l) d->d2 = l;
  char buf[2];
  // The library's scrolling window: as many characters before the caret as fit.
  int x = 0;
  if (d->d2 == l) x = text_length(font, " ");
  int b = 0;
  for (int p = d->d2; p >= 0; p--) {
    one_char(buf, p < l ? static_cast<unsigned char>(s[p]) : ' ');
    x += text_length(font, buf);
    b++;
    if (x > d->w) break;
  }
  int p;
  if (x <= d->w) {
    b = l;
    p = 0;
  } else {
    b--;
    p = d->d2 - b + 1;
    b = d->d2;
  }
  x = 0;
  for (; p <= b; p++) {
    const int f = p < l ? static_cast<unsigned char>(s[p]) : 0;
    one_char(buf, f ? f : ' ');
    const int w = text_length(font, buf);
    if (x + w > d->w) break;
    const bool caret = p == d->d2 && (d->flags & D_GOTFOCUS);
    textout_ex(bmp, font, buf, d->x + x, d->y, -1, caret ? d->fg : d->bg);
    x += w;
  }
  if (x < d->w) rectfill(bmp, d->x + x, d->y, d->x + d->w - 1, d->y + text_height(font) - 1, d->bg);
  return D_O_K;
}

void my_draw_listbox(DIALOG *d) {
  typedef char *(*getter)(int, int *);
  BITMAP *bmp = target();
  const getter get = reinterpret_cast<getter>(d->dp);
  int listsize = 0;
  get(-1, &listsize);
  const int th = text_height(font);
  const int height = (d->h - 4) / th;
  const bool bar = listsize > height;
  const int w = bar ? d->w - 15 : d->w - 3;
  const int fg_colour = frame_colour(d);
  const char *sel = static_cast<const char *>(d->dp2);
  int i;
  for (i = 0; i < height; i++) {
    const int row = d->d2 + i;
    const int y = d->y + 2 + i * th;
    if (row >= listsize) {
      rectfill(bmp, d->x + 2, y, d->x + w, d->y + 1 + (i + 1) * th, d->bg);
      continue;
    }
    int bg = d->bg;
    if (sel) {
      if (sel[row]) bg = row == d->d1 ? fg_colour : gui_mg_color;
    } else if (row == d->d1) {
      bg = fg_colour;
    }
    char s[1024];
    const char *item = get(row, nullptr);
    std::snprintf(s, sizeof s, "%s", item ? item : "");
    int x = d->x + 2;
    rectfill(bmp, x, y, x + 7, y + th - 1, bg);
    x += 8;
    int len = static_cast<int>(std::strlen(s));
    while (len > 0 && text_length(font, s) >= std::max(d->w - 1 - (bar ? 22 : 10), 1)) s[--len] = 0;
    textout_ex(bmp, font, s, x, y, -1, bg);
    x += text_length(font, s);
    if (x <= d->x + w) rectfill(bmp, x, y, d->x + w, y + th - 1, bg);
    if (row == d->d1) my_dotted_rect(d->x + 1, y, bar ? d->x + d->w - 12 : d->x + d->w, y + th - 1, d->fg, d->bg);
  }
  if (d->y + 2 + i * th <= d->y + d->h - 3) rectfill(bmp, d->x + 2, d->y + 2 + i * th, d->x + w, d->y + d->h - 3, d->bg);
  _draw_scrollable_frame(d, listsize, d->d2, height, fg_colour, d->bg);
}

int my_list_proc(int msg, DIALOG *d, int c) {
  if (msg != MSG_DRAW) return d_list_proc(msg, d, c);
  my_draw_listbox(d);
  return D_O_K;
}

int my_text_proc(int msg, DIALOG *d, int c) {
  if (msg != MSG_DRAW) return d_text_proc(msg, d, c);
  FONT *f = d->dp2 ? static_cast<FONT *>(d->dp2) : font;
  FONT *saved = font;
  font = f;
  gui_textout_ex(target(), static_cast<const char *>(d->dp), d->x, d->y, -1, d->bg, FALSE);
  font = saved;
  return D_O_K;
}

int my_ctext_proc(int msg, DIALOG *d, int c) {
  if (msg != MSG_DRAW) return d_ctext_proc(msg, d, c);
  FONT *f = d->dp2 ? static_cast<FONT *>(d->dp2) : font;
  FONT *saved = font;
  font = f;
  gui_textout_ex(target(), static_cast<const char *>(d->dp), d->x + d->w / 2, d->y, -1, d->bg, TRUE);
  font = saved;
  return D_O_K;
}
