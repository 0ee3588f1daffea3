#pragma once
// The program's own picture: the icon of its main and help windows.

#include "controls/Picture.h"

controls::TPicture ProgramIconPicture();
