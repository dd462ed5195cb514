// The language menu: Automatic and the five languages.
#pragma once

// The language button of menu item: 4 Automatic (-1), 5 to 9 the languages 0 to 4.
int qx_language_of_item(int item);
