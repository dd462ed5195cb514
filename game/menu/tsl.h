// The one-time notice about the successor product.
#pragma once

// 1 when closed with OK, else 0.
int tsl_advertise_menu(int fade_in);

struct DIALOG;
// The notice's text box, its OK button and the end record.
void qx_tsl_build(DIALOG *items);
