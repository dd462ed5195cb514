// The program's version and the addresses quoted by the legal block, the about pages and the
// texts of every language. The network greeting compares versions, so there is one of each.
#pragma once

#define QX_VERSION "5.6.5"
#define QX_HOME_PAGE "https://ondrel.example.org/"
#define QX_SUCCESSOR_PAGE "https://tessaline.example.org/"
#define QX_COPYRIGHT "Copyright (C) 1998-2026 Brakka"
// The graphics library's home, logged when it starts and when it is left.
#define QX_ALLEGRO_HOME "(https://liballeg.org/)"
