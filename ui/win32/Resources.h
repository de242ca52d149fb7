#pragma once

// Resource ids of trivell.exe (app/trivell.rc.in), shared by the resource script and the face.
#define TRIVELL_ICON_APP 1
#define TRIVELL_ICON_ABOUT 102
#define TRIVELL_BITMAP_LOGO 101
