// The one-time notice about the successor product.
#pragma once

// 1 when closed with OK, else 0.
int tsl_advertise_menu(int fade_in);
