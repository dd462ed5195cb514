// The language menu: Automatic and the five languages.
#pragma once

int language_options();
