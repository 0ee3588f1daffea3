#pragma once
// The program's own pictures: its icon, and the sketch of a network split into subnets.

#include "controls/Picture.h"

controls::TPicture ProgramIconPicture();
controls::TPicture SubnetsPicture();
