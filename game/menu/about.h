// The about menu and its text pages.
#pragma once

int qx_about();
